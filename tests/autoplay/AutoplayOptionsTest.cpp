// The game's own options on the command line: the built-in player, its skill and the number
// of rounds a run lasts, parsed beside the app's and listed in its help.
#include "autoplay/AutoplayOptions.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/AppOptions.h"

namespace to {
namespace {

// Takes the arguments by value so it can put a program name in front, giving ParseArguments the
// argv layout it reads while the cases list options only. The app's own options land in a local
// that is dropped, so a case can mix in --headless or --frames.
bool Parse(std::vector<const char*> args, AutoplayOptions& game, std::string& error) {
    args.insert(args.begin(), "tallorder");
    AppOptions app;
    return ParseArguments(static_cast<int>(args.size()), args.data(), app, error, &game);
}

TEST(AutoplayOptions, AcceptedFormsLandInTheGamesOptions) {
    AutoplayOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--rounds=20", "--autoplay=0.5", "--frames", "9"}, o, error))
        << error;
    EXPECT_TRUE(o.autoplay);
    EXPECT_FLOAT_EQ(o.skill, 0.5f);
    EXPECT_EQ(o.rounds, 20);

    // A second object keeps its defaults, so the 0.8 below is what a bare --autoplay leaves in
    // place; the --rounds after it is not taken for a skill.
    AutoplayOptions plain;
    ASSERT_TRUE(Parse({"--autoplay", "--rounds", "3"}, plain, error)) << error;
    EXPECT_FLOAT_EQ(plain.skill, 0.8f) << "the default skill";
    EXPECT_EQ(plain.rounds, 3);
}

TEST(AutoplayOptions, BadValuesAreOneLineNamingTheOption) {
    struct Case {
        std::vector<const char*> args;
        const char* expected;
    };
    // The expected text is matched as a substring, so a case may leave out the tail. The
    // zero-rounds case also passes --autoplay, so only its value can be at fault, while a valid
    // --rounds alone fails for lack of --autoplay.
    const Case cases[] = {
        {{"--autoplay=1.5"}, "--autoplay: expected a skill in [0, 1], got \"1.5\""},
        {{"--autoplay=x"}, "--autoplay: expected a skill in [0, 1]"},
        {{"--rounds", "0", "--autoplay"}, "--rounds: expected a whole number of rounds"},
        {{"--rounds"}, "--rounds: missing value"},
        {{"--rounds", "5"}, "--rounds needs --autoplay"},
        {{"--autoplays"}, "--autoplays: unknown option"},
    };
    for (const Case& c : cases) {
        AutoplayOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.args[0];
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(AutoplayOptions, HelpListsThemAmongTheAppsOptions) {
    const AutoplayOptions o;
    const std::string help = UsageText("tallorder", &o);
    for (const char* line :
         {"  --rounds N ", "  --autoplay[=SKILL] ", "  --frames N ", "  --help "})
        EXPECT_NE(help.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace to

// The command line: accepted forms land in the options; bad values are one error line.
#include "platform/app/AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/GameOptions.h"

namespace to {
namespace {

// Puts a program name in front, as main's arguments have, so {"--mute"} becomes a count of 2. The
// list is taken by value, which leaves the caller's table unchanged. No null pointer follows the
// last argument, so parsing has to stop by the count.
bool Parse(std::vector<const char*> args, AppOptions& o, std::string& error) {
    args.insert(args.begin(), "app");
    return ParseArguments(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(AppOptions, AcceptedFormsLandInTheOptions) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(
        Parse({"--headless", "--frames", "36000", "--seed", "7", "--dt", "0.02", "--ads", "instant",
               "--data-dir", "D", "--report", "-", "--windowed", "540x960", "--mute"},
              o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 36000);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_FLOAT_EQ(o.dt, 0.02f);
    EXPECT_EQ(o.ads, "instant");
    EXPECT_EQ(o.dataDir, "D");
    // A lone dash is accepted as this option's value and not read as another option.
    EXPECT_EQ(o.report, "-");
    EXPECT_EQ(o.windowWidth, 540);
    EXPECT_EQ(o.windowHeight, 960);
    EXPECT_TRUE(o.mute);
}

// Each row must fail with a single line of error that names the culprit.
TEST(AppOptions, BadArgumentsNameTheOptionAndTheValue) {
    struct Case {
        std::vector<const char*> args;
        // Only a part of the message, so a row may stop at the words that matter to it.
        const char* expected;
    };
    // Among the edges covered: zero frames is too few, "12abc" is refused although it starts with
    // a number, and "nan" is no duration. The last conflict lies between two options that are each
    // valid alone.
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate: unknown option"},
        {{"--frames", "x"}, "--frames: expected a whole number of frames, got \"x\""},
        {{"--frames", "0"}, "--frames: expected"},
        {{"--frames", "12abc"}, "--frames: expected"},
        {{"--frames"}, "--frames: missing value"},
        {{"--seed", "-1"}, "--seed: expected a non-negative whole number"},
        {{"--dt", "nan"}, "--dt: expected seconds"},
        // Without a game, its options are as unknown as any other.
        {{"--autoplay"}, "--autoplay: unknown option"},
        {{"--ads", "often"}, "--ads: expected simulated, instant or none"},
        {{"--windowed", "10x10"}, "--windowed: expected WxH"},
        {{"--mute=yes"}, "--mute: takes no value"},
        {{"--fullscreen", "--windowed", "540x960"}, "exclude each other"},
        // Pasted control characters are shown escaped, never break the line.
        {{"--frames", "1\n2"}, "--frames: expected a whole number of frames, got \"1\\n2\""},
        {{"--fro\x1b[2J"}, "--fro\\x1b[2J: unknown option"},
    };
    for (const Case& c : cases) {
        // Fresh options and error for each row, so nothing carries over from the one before.
        AppOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.args[0];
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// A game with one option, --level N, that must not come with --mute.
class LevelOption final : public GameOptions {
  public:
    std::string Usage() const override { return "  --level N             start at level N\n"; }
    // NotMine leaves the argument to be reported as unknown; Refused means the option was ours but
    // its value was bad, with the error already written through the argument.
    Parsed Parse(OptionArgument& option) override {
        if (option.Name() != "--level") return Parsed::NotMine;
        std::string_view v;
        if (!option.Value(v)) return Parsed::Refused;
        // A number outside 1 to 9 leaves level untouched: "12" is refused and level stays 0.
        if (!ParseNumber(v, int64_t{1}, int64_t{9}, level)) {
            option.Bad(v, "expected 1 to 9");
            return Parsed::Refused;
        }
        return Parsed::Taken;
    }
    // Judges the options together, so it catches --mute even when that comes after --level. The
    // result is read from the error text, which must therefore be empty on entry.
    bool Check(const AppOptions& app, std::string& error) const override {
        if (level && app.mute) error = "--level needs sound";
        return error.empty();
    }
    // Zero means the option was not given, as accepted levels start at 1.
    int64_t level = 0;
};

TEST(AppOptions, TheGameParsesWhatTheAppDoesNotKnow) {
    struct Case {
        std::vector<const char*> args;
        // Checked for refused rows as well: with "--level 2 --mute" the level is already 2 when
        // the combination is turned down.
        int64_t level;
        const char* expected;  // null: accepted
    };
    const Case cases[] = {
        {{"--frames", "3", "--level", "4"}, 4, nullptr},
        {{"--level=7", "--headless"}, 7, nullptr},
        {{"--level"}, 0, "--level: missing value"},
        {{"--level", "12"}, 0, "--level: expected 1 to 9, got \"12\""},
        {{"--level", "2", "--mute"}, 2, "--level needs sound"},
        {{"--levels", "2"}, 0, "--levels: unknown option"},
    };
    for (const Case& c : cases) {
        LevelOption game;
        AppOptions o;
        std::string error;
        // A copy, since the table is const and the program name has to go in front.
        std::vector<const char*> args = c.args;
        args.insert(args.begin(), "app");
        const bool ok = ParseArguments(static_cast<int>(args.size()), args.data(), o, error, &game);
        EXPECT_EQ(ok, c.expected == nullptr) << c.args[0] << ": " << error;
        EXPECT_EQ(game.level, c.level) << c.args[0];
        if (c.expected) {
            EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        }
    }
    const LevelOption game;
    const std::string usage = UsageText("stacker", &game);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(usage.rfind("usage: stacker [options]\n", 0), 0u) << usage;
    EXPECT_NE(usage.find("  --level N "), std::string::npos) << usage;
    EXPECT_NE(usage.find("  --help "), std::string::npos) << usage;
}

}  // namespace
}  // namespace to

// The command line: accepted forms land in the options; bad values are one error line.
#include "platform/app/AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace to {
namespace {

bool Parse(std::vector<const char*> args, AppOptions& o, std::string& error) {
    args.insert(args.begin(), "tallorder");
    return ParseArguments(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(AppOptions, AcceptedFormsLandInTheOptions) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--frames", "36000", "--rounds=20", "--seed", "7", "--dt",
                       "0.02", "--autoplay=0.5", "--ads", "instant", "--data-dir", "D", "--report",
                       "-", "--windowed", "540x960", "--mute"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 36000);
    EXPECT_EQ(o.rounds, 20);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_FLOAT_EQ(o.dt, 0.02f);
    EXPECT_TRUE(o.autoplay);
    EXPECT_FLOAT_EQ(o.autoplaySkill, 0.5f);
    EXPECT_EQ(o.ads, "instant");
    EXPECT_EQ(o.dataDir, "D");
    EXPECT_EQ(o.report, "-");
    EXPECT_EQ(o.windowWidth, 540);
    EXPECT_EQ(o.windowHeight, 960);
    EXPECT_TRUE(o.mute);

    AppOptions plain;
    ASSERT_TRUE(Parse({"--autoplay"}, plain, error));
    EXPECT_FLOAT_EQ(plain.autoplaySkill, 0.8f) << "the default skill";
}

TEST(AppOptions, BadArgumentsNameTheOptionAndTheValue) {
    struct Case {
        std::vector<const char*> args;
        const char* expected;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate: unknown option"},
        {{"--frames", "x"}, "--frames: expected a whole number of frames, got \"x\""},
        {{"--frames", "0"}, "--frames: expected"},
        {{"--frames", "12abc"}, "--frames: expected"},
        {{"--frames"}, "--frames: missing value"},
        {{"--seed", "-1"}, "--seed: expected a non-negative whole number"},
        {{"--dt", "nan"}, "--dt: expected seconds"},
        {{"--autoplay=1.5"}, "--autoplay: expected a skill in [0, 1]"},
        {{"--ads", "often"}, "--ads: expected simulated, instant or none"},
        {{"--windowed", "10x10"}, "--windowed: expected WxH"},
        {{"--mute=yes"}, "--mute: takes no value"},
        {{"--fullscreen", "--windowed", "540x960"}, "exclude each other"},
        // Pasted control characters are shown escaped, never break the line.
        {{"--frames", "1\n2"}, "--frames: expected a whole number of frames, got \"1\\n2\""},
        {{"--fro\x1b[2J"}, "--fro\\x1b[2J: unknown option"},
    };
    for (const Case& c : cases) {
        AppOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.args[0];
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace to

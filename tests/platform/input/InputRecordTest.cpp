// The record of a run's taps: what is written reads back the same, a damaged file is refused with
// its line, and played back each event reaches the frame that holds its instant.
#include "platform/input/InputRecord.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"

namespace to {
namespace {

using Kind = ScriptedInput::Kind;

// The damage table in the next test replaces literal pieces of this record's written text, so a
// value changed here must be changed there too.
InputRecord Sample() {
    InputRecord r;
    // The largest 64-bit unsigned value, 2^64 - 1. One more, ending in 616, no longer fits and is
    // refused below.
    r.seed = 18446744073709551615ull;
    r.ads = "instant";
    // 1/60 has no exact binary form, so it reads back equal only if enough digits were written.
    r.dt = 1.0 / 60.0;
    r.end = 12.5;
    // Instants must not go backwards or pass the end. The last event sits exactly on the end,
    // 12.5, and the move's y of 1.0 on the edge of the screen, so both limits count as valid.
    r.events = {{0.5000000260770321, Kind::Press, {0.5f, 0.4375f}},
                {0.51666669361293316, Kind::Release, {0.5f, 0.4375f}},
                {2.0181427069122031, Kind::Key, {}},
                {3.0, Kind::Move, {0.25f, 1.0f}},
                {12.5, Kind::Back, {}}};
    return r;
}

TEST(InputRecordTest, WhatIsWrittenReadsBackToTheBit) {
    const InputRecord written = Sample();
    InputRecord read;
    std::string error;
    ASSERT_TRUE(InputRecord::Read(written.Write("tallorder"), "tallorder", read, error)) << error;
    EXPECT_EQ(read.seed, written.seed);
    EXPECT_EQ(read.ads, written.ads);
    EXPECT_EQ(read.dt, written.dt);
    EXPECT_EQ(read.end, written.end);
    // Stops here on a mismatch, because the loop indexes both lists by the size of the one read.
    ASSERT_EQ(read.events.size(), written.events.size());
    for (size_t i = 0; i < read.events.size(); ++i) {
        EXPECT_EQ(read.events[i].at, written.events[i].at) << i;
        EXPECT_EQ(read.events[i].kind, written.events[i].kind) << i;
        EXPECT_EQ(read.events[i].position, written.events[i].position) << i;
    }
}

TEST(InputRecordTest, ADamagedRecordIsRefusedWithItsLineAndProblem) {
    const std::string good = Sample().Write("tallorder");
    struct Case {
        std::string text;
        std::string error;
    };
    // Changes the first match in a copy of the good text. If the piece is not found, find gives
    // npos and replace throws, so a changed format cannot pass unnoticed.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const Case cases[] = {
        {"", "line 0: the header is cut short"},
        {"othergame replay 1\n", "line 1: not a replay of tallorder"},
        {replaced("replay 1", "replay 2"),
         "line 1: a replay of version 2, this game reads version 1"},
        {good.substr(0, good.size() - 1), "line 10: the file ends inside a line"},
        {replaced("seed 18446744073709551615", "seed 18446744073709551616"),
         "line 2: the seed is not a whole number"},
        {replaced("seed 18446744073709551615", "seed -1"),
         "line 2: the seed is not a whole number"},
        {replaced("ads instant", "ads sometimes"),
         "line 3: the ads mode is not simulated, instant or none"},
        {replaced("ads instant", "end 3"), "line 3: expected \"ads VALUE\""},
        {replaced("dt 0.01666", "dt -0.01666"), "line 4: the frame delta is not seconds in (0, 1]"},
        {replaced("end 12.5", "end nan"), "line 5: the end is not an instant"},
        {replaced("key 2.018", "tap 2.018"), "line 8: not an event"},
        {replaced("key 2.0181427069122031", "key 2.0181427069122031 0.5"),
         "line 8: \"key\" takes an instant"},
        {replaced("key 2.0181427069122031", "key 0.1"),
         "line 8: the instant comes before the one above it"},
        {replaced("back 12.5", "back 13"), "line 10: the instant is not within the run"},
        {replaced("move 3 0.25 1", "move 3 0.25 1.5"),
         "line 9: the position is not a fraction of the screen"},
        {replaced("press 0.50000002607703209 0.5 0.4375", "press 0.5 0.5"),
         "line 6: \"press\" takes an instant and a position"},
    };
    for (const Case& c : cases) {
        InputRecord out = Sample();
        out.seed = 7;
        std::string error;
        EXPECT_FALSE(InputRecord::Read(c.text, "tallorder", out, error)) << c.error;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(out.seed, 7u) << "a refused record leaves the target as it was: " << c.error;
    }
}

// An event at the very instant two frames meet belongs to the later one, as it did when it was
// recorded; inside a frame it keeps its instant.
TEST(InputRecordTest, PlayedBackEachEventReachesTheFrameThatHoldsItsInstant) {
    InputRecord r = Sample();
    r.events = {{0.25, Kind::Press, {0.5f, 0.5f}},
                {0.3, Kind::Release, {0.5f, 0.5f}},
                {0.5, Kind::Key, {}}};
    ScriptedInput script = r.Script({1080.0f, 1920.0f});
    Input input;
    // Neighbouring frames share a bound: 0.25 ends the first and starts the second, so the press
    // is expected only in the second. These values are exact in binary, so the comparison has no
    // rounding in it.
    const double frames[][2] = {{0.0, 0.25}, {0.25, 0.5}, {0.5, 0.75}};
    struct Seen {
        bool down, up, any;
        double press, release;
    };
    // Down, up, any press, then the two instants. The key in the last frame counts as a press
    // beginning but not as the primary button going down.
    const Seen want[] = {{false, false, false, 0.0, 0.0},
                         {true, true, true, 0.25, 0.3},
                         {false, false, true, 0.5, 0.5}};
    for (int f = 0; f < 3; ++f) {
        input.BeginFrame();
        // Apply is given no time of its own, only the input, so the span has to be set before it.
        input.SetSpan(frames[f][0], frames[f][1]);
        script.Apply(input);
        EXPECT_EQ(input.PrimaryDown(), want[f].down) << f;
        EXPECT_EQ(input.PrimaryUp(), want[f].up) << f;
        EXPECT_EQ(input.AnyPressBegan(), want[f].any) << f;
        // An instant is compared only in a frame that expects its event; the other numbers in the
        // table are fillers.
        if (want[f].any) {
            EXPECT_EQ(input.PressInstant(), want[f].press) << f;
        }
        if (want[f].up) {
            EXPECT_EQ(input.ReleaseInstant(), want[f].release) << f;
        }
    }
    // Fractions scaled by the screen given to Script: 0.5 * 1080 = 540 and 0.5 * 1920 = 960. The
    // later key leaves the pointer there.
    EXPECT_EQ(input.PointerPosition(), glm::vec2(540.0f, 960.0f));
    EXPECT_TRUE(script.Empty());
}

}  // namespace
}  // namespace to

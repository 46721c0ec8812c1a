// The swipe tests: a release more than 100 px left or right of its press.
#include "menu/Swipe.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace to {
namespace {

TEST(SwipeTest, ReleaseTravelAgainstTheHundredPixelRule) {
    struct Case {
        float releaseX;  // the press is at x = 500
        bool left;
        bool right;
    };
    // The limit is strict: 400 and 600 are exactly 100 px away and do not count, while 399 and 601
    // do.
    const Case cases[] = {
        {399.0f, true, false},  {400.0f, false, false}, {500.0f, false, false},
        {600.0f, false, false}, {601.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releaseX);
        Input input;
        Swipe left;
        Swipe right;
        input.BeginFrame();
        input.PressPrimary({500.0f, 300.0f});
        // The press is recorded by the call itself, so each object has to be asked in the frame of
        // the press, or its start would not be set.
        EXPECT_FALSE(left.swipeLeft(input)) << "the press frame never swipes";
        EXPECT_FALSE(right.swipeRight(input));
        input.BeginFrame();
        // The pointer also moves 600 px in y, which must not affect either answer.
        input.MovePointer({c.releaseX, 900.0f});
        EXPECT_FALSE(left.swipeLeft(input)) << "nor does a held pointer";
        EXPECT_FALSE(right.swipeRight(input));
        input.BeginFrame();
        input.ReleasePrimary({c.releaseX, 900.0f});
        EXPECT_EQ(left.swipeLeft(input), c.left);
        EXPECT_EQ(right.swipeRight(input), c.right);
        EXPECT_EQ(left.start, glm::vec3(500.0f, 300.0f, 0.0f));
    }
}

TEST(SwipeTest, BothTestsShareTheLastPress) {
    Input input;
    Swipe swipe;
    input.BeginFrame();
    input.PressPrimary({500.0f, 0.0f});
    EXPECT_FALSE(swipe.swipeLeft(input));
    input.BeginFrame();
    input.ReleasePrimary({700.0f, 0.0f});
    // This is the first call to swipeRight, and 700 - 500 = 200 px is measured from the start that
    // swipeLeft stored.
    EXPECT_TRUE(swipe.swipeRight(input)) << "the press seen by swipeLeft counts for swipeRight";
}

}  // namespace
}  // namespace to

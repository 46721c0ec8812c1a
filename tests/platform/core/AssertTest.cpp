// The wiring check: in debug and sanitizer builds a failed one names its place, its condition
// and why it must hold, and stops the process; release builds drop it without evaluating the
// condition.
#include "platform/core/Assert.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace to {
namespace {

#ifndef NDEBUG

TEST(AssertDeathTest, AFailedCheckNamesFileLineConditionAndReasonThenAborts) {
    EXPECT_DEATH(TO_ASSERT(1 + 1 == 3, "sums add up"),
                 "AssertTest\\.cpp:[0-9]+: wiring check failed: 1 \\+ 1 == 3: sums add up");
    // Even with the log turned off the one line reaches the terminal.
    EXPECT_DEATH(
        {
            Log::SetLevel(LogLevel::Off);
            TO_ASSERT(sizeof(int) == 0, "no type is empty");
        },
        "wiring check failed: sizeof\\(int\\) == 0: no type is empty");
}

TEST(AssertTest, AHeldCheckEvaluatesItsConditionOnceAndGoesOn) {
    int evaluated = 0;
    TO_ASSERT(++evaluated == 1, "evaluated once");
    EXPECT_EQ(evaluated, 1);
}

// The override point sees the failure instead of the default line; a handler that returns
// still ends the process.
struct Raised : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST(AssertTest, TheHandlerInPlaceSeesEachFailure) {
    const WiringHandler previous = SetWiringHandler([](const WiringFailure& f) {
        throw Raised(std::string(f.condition) + " | " + f.message + " | " +
                     (std::string(f.file).ends_with("AssertTest.cpp") ? "here" : f.file));
    });
    try {
        TO_ASSERT(2 < 1, "order holds");
        ADD_FAILURE() << "the check went on";
    } catch (const Raised& e) {
        EXPECT_STREQ(e.what(), "2 < 1 | order holds | here");
    }
    SetWiringHandler(previous);
}

TEST(AssertDeathTest, AHandlerThatReturnsStillAborts) {
    EXPECT_DEATH(
        {
            SetWiringHandler([](const WiringFailure&) { std::fputs("handled\n", stderr); });
            TO_ASSERT(false, "never");
        },
        "handled");
}

#else

TEST(AssertTest, ReleaseBuildsDoNotEvaluateTheCondition) {
    int evaluated = 0;
    TO_ASSERT(++evaluated == 1, "not evaluated");
    EXPECT_EQ(evaluated, 0);
}

#endif

}  // namespace
}  // namespace to

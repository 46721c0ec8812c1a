// The wiring check: in debug and sanitizer builds a failed one names its place and condition and
// stops the process; release builds drop it without evaluating the condition.
#include "platform/core/Assert.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace to {
namespace {

#ifndef NDEBUG

TEST(AssertDeathTest, AFailedCheckNamesFileLineAndConditionThenAborts) {
    EXPECT_DEATH(TO_ASSERT(1 + 1 == 3),
                 "AssertTest\\.cpp:[0-9]+: wiring check failed: 1 \\+ 1 == 3");
    // Even with the log turned off the one line reaches the terminal.
    EXPECT_DEATH(
        {
            Log::SetLevel(LogLevel::Off);
            TO_ASSERT(sizeof(int) == 0);
        },
        "wiring check failed: sizeof\\(int\\) == 0");
}

TEST(AssertTest, AHeldCheckEvaluatesItsConditionOnceAndGoesOn) {
    int evaluated = 0;
    TO_ASSERT(++evaluated == 1);
    EXPECT_EQ(evaluated, 1);
}

#else

TEST(AssertTest, ReleaseBuildsDoNotEvaluateTheCondition) {
    int evaluated = 0;
    TO_ASSERT(++evaluated == 1);
    EXPECT_EQ(evaluated, 0);
}

#endif

}  // namespace
}  // namespace to

// Pacing of the forced advertisements over a run.
#include "data/GameSessionData.h"

#include <gtest/gtest.h>

#include <string>

namespace to {
namespace {

struct PacingCase {
    const char* resets;    // one letter per round reset: 'r' continued with a rewarded video
    const char* expected;  // one letter per answer: 'A' a forced ad is due, '-' not
};

class ForcedAdPacingTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(ForcedAdPacingTest, AnswersInSequence) {
    const PacingCase& c = GetParam();
    GameSessionData session;
    std::string answers;
    for (const char* r = c.resets; *r; ++r) answers += session.ShowForcedAd(*r == 'r') ? 'A' : '-';
    EXPECT_EQ(answers, c.expected) << c.resets;
}

INSTANTIATE_TEST_SUITE_P(Runs, ForcedAdPacingTest,
                         ::testing::Values(PacingCase{".....", "----A"},
                                           PacingCase{"...............", "----A----A----A"},
                                           PacingCase{"r.....", "-----A"},
                                           PacingCase{"...r.....", "--------A"},
                                           PacingCase{"....r.....", "---------A"},
                                           PacingCase{".....r....", "----A-----"},
                                           PacingCase{"rrrrrr", "------"}));

}  // namespace
}  // namespace to

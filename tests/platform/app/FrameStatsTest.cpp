// Frame-time statistics without per-frame allocation: exact mean and max, binned percentiles.
#include "platform/app/FrameStats.h"

#include <gtest/gtest.h>

namespace to {
namespace {

TEST(FrameStats, PercentilesMeanAndMax) {
    FrameStats s;
    EXPECT_EQ(s.Percentile(0.5), 0.0);
    for (int i = 1; i <= 100; ++i) s.Add(i * 0.1);  // 0.1 .. 10 ms
    EXPECT_EQ(s.Count(), 100);
    EXPECT_NEAR(s.Mean(), 5.05, 1e-9);
    EXPECT_NEAR(s.Max(), 10.0, 1e-9);
    EXPECT_NEAR(s.Percentile(0.5), 5.0, 0.011);
    EXPECT_NEAR(s.Percentile(0.99), 9.9, 0.011);
    s.Add(1e6);  // beyond the last bin: counted, max exact
    EXPECT_EQ(s.Max(), 1e6);
    EXPECT_LE(s.Percentile(1.0), 1e6);
}

}  // namespace
}  // namespace to

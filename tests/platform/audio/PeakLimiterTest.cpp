// The mix's last stage: quiet passages come out raised by the gain exactly, loud ones never pass
// the ceiling, and the gain comes back after a peak rather than staying down.
#include "platform/audio/PeakLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace to {
namespace {

constexpr int kRate = 44100;
constexpr float kCeiling = 0.891f;

// Stereo frames of a 440 Hz sine at `level` of full scale.
std::vector<int16_t> Sine(float level, int frames) {
    std::vector<int16_t> out;
    for (int f = 0; f < frames; ++f) {
        const float v = level * std::sin(2.0f * 3.14159265f * 440.0f * float(f) / kRate);
        const auto s = static_cast<int16_t>(std::lround(v * 32767.0f));
        out.push_back(s);
        out.push_back(s);
    }
    return out;
}

int Peak(const std::vector<int16_t>& samples, size_t from = 0) {
    int peak = 0;
    for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

TEST(PeakLimiterTest, RaisesQuietMixesByTheGainAndHoldsLoudOnesUnderTheCeiling) {
    PeakLimiter limiter(1.78f, kCeiling, 0.15f, kRate, 2);
    std::vector<int16_t> quiet = Sine(0.25f, kRate / 10);
    const std::vector<int16_t> before = quiet;
    limiter.Process(quiet.data(), quiet.size());
    for (size_t i = 0; i < quiet.size(); ++i)
        ASSERT_NEAR(quiet[i], std::round(before[i] * 1.78f), 1.0) << "sample " << i;

    // Full scale raised by 5 dB would clip by far; it comes out at the ceiling, not past it.
    std::vector<int16_t> loud = Sine(1.0f, kRate / 2);
    limiter.Process(loud.data(), loud.size());
    EXPECT_LE(Peak(loud), int(kCeiling * 32768.0f) + 1);
    EXPECT_GT(Peak(loud, loud.size() / 2), int(0.85f * 32768.0f)) << "held down, not silenced";
    EXPECT_EQ(std::count_if(loud.begin(), loud.end(),
                            [](int16_t s) { return s == 32767 || s == -32768; }),
              0);

    // Half a second after the peak the quiet signal has its gain back.
    std::vector<int16_t> after = Sine(0.25f, kRate);
    limiter.Process(after.data(), after.size());
    const int expected = int(0.25f * 32767.0f * 1.78f);
    EXPECT_NEAR(Peak(after, after.size() / 2), expected, expected * 0.02);
}

TEST(PeakLimiterTest, LeavesAnIncompleteFrameAlone) {
    PeakLimiter limiter(2.0f, kCeiling, 0.15f, kRate, 2);
    std::vector<int16_t> samples{1000, 1000, 1000};
    limiter.Process(samples.data(), samples.size());
    EXPECT_EQ(samples, (std::vector<int16_t>{2000, 2000, 1000}));
}

}  // namespace
}  // namespace to

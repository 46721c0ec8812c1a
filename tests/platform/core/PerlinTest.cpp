// 2D gradient noise: its range, lattice values, smoothness, period and repeatability.
#include "platform/core/Perlin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace to {
namespace {

// Samples the noise over grids and lines of points and checks properties of the field, not stored
// values. It must stay within 0 to 1, be 0.5 at whole coordinates, change gradually, repeat every
// 256 units and give the same answer for the same input. Inputs that are huge or not finite must
// still give a value in range.
TEST(PerlinTest, StaysWithinZeroToOneAndUsesTheRange) {
    float lo = 1.0f;
    float hi = 0.0f;
    // The steps are not whole numbers, so nearly all points fall inside cells; whole coordinates
    // would give nothing but 0.5.
    for (int i = -300; i <= 300; ++i) {
        for (int j = -300; j <= 300; ++j) {
            const float v = Perlin::Noise(static_cast<float>(i) * 0.137f,
                                          static_cast<float>(j) * 0.091f + 0.5f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    // Not a flat or squashed field: it swings well to both sides of 0.5.
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
}

// At a lattice point the offset to that corner is zero and the other corners have no weight, so
// the sum is 0, which maps to 0.5.
TEST(PerlinTest, IsOneHalfOnTheLattice) {
    for (int i = -5; i <= 5; ++i) {
        for (int j = -5; j <= 5; ++j) {
            EXPECT_FLOAT_EQ(Perlin::Noise(static_cast<float>(i), static_cast<float>(j)), 0.5f);
        }
    }
}

TEST(PerlinTest, IsRepeatableAndVariesBetweenCells) {
    std::vector<float> first;
    for (int i = 0; i < 64; ++i)
        first.push_back(Perlin::Noise(static_cast<float>(i) * 0.73f + 0.3f,
                                      static_cast<float>(i) * 0.41f + 0.2f));
    int distinct = 0;
    for (int i = 0; i < 64; ++i) {
        // An exact comparison: the second pass must not depend on anything the first one left
        // behind.
        EXPECT_EQ(Perlin::Noise(static_cast<float>(i) * 0.73f + 0.3f,
                                static_cast<float>(i) * 0.41f + 0.2f),
                  first[i]);
        // Neighbouring samples may be close by chance, so more than 50 of the 63 pairs is enough.
        if (i > 0 && std::fabs(first[i] - first[i - 1]) > 1e-3f) ++distinct;
    }
    EXPECT_GT(distinct, 50);
}

TEST(PerlinTest, IsContinuous) {
    // The fade curve makes the field smooth across cell borders: small steps, small changes.
    for (float x = -3.0f; x < 3.0f; x += 0.01f) {
        const float y = 0.37f;
        // This allows a slope of up to 10 a unit, while a jump at a cell border would show. The
        // next line swaps the arguments to test the other axis.
        EXPECT_LT(std::fabs(Perlin::Noise(x + 0.001f, y) - Perlin::Noise(x, y)), 0.01f) << x;
        EXPECT_LT(std::fabs(Perlin::Noise(y, x + 0.001f) - Perlin::Noise(y, x)), 0.01f) << x;
    }
}

TEST(PerlinTest, RepeatsEvery256UnitsAndTakesAnyInput) {
    // Near 256 floats are about 0.00003 apart, so the shifted input is slightly rounded and the
    // results are compared with a tolerance.
    for (float x : {0.3f, 17.8f, -4.6f}) {
        EXPECT_NEAR(Perlin::Noise(x + 256.0f, 2.5f), Perlin::Noise(x, 2.5f), 1e-4f) << x;
        EXPECT_NEAR(Perlin::Noise(2.5f, x - 256.0f), Perlin::Noise(2.5f, x), 1e-4f) << x;
    }
    // These do not fit an integer cell index, so they need handling before any conversion. A NaN
    // result would fail both checks below.
    for (float bad : {1e30f, -1e30f, INFINITY, NAN}) {
        const float v = Perlin::Noise(bad, 0.25f);
        EXPECT_GE(v, 0.0f) << bad;
        EXPECT_LE(v, 1.0f) << bad;
    }
}

}  // namespace
}  // namespace to

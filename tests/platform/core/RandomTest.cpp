// The seeded random source: the generator's known output, range ends and uniformity.
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

namespace to {
namespace {

// Checks the random source by drawing from fixed seeds, so the outcomes repeat from run to run.
// The raw 32-bit stream comes first, then the two static mappings, UnitFromStep and RangeFromUnit,
// which are fed chosen inputs because a draw would rarely land on an exact end. The remaining
// tests draw bounded integers and floats from a stream, assert the bounds, then count results to
// show that no value or bucket is starved.
TEST(RandomTest, MatchesThePublishedPcg32Sequence) {
    // The reference generator's demo output for seed 42 on stream 54.
    Random random(42);
    const uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (uint32_t e : expected) EXPECT_EQ(random.Next(), e);
}

TEST(RandomTest, SeedRestartsTheSequence) {
    Random a(7);
    Random b(8);
    std::array<uint32_t, 8> first{};
    bool differs = false;
    // Both generators advance in step, and one unequal pair among the eight is enough to tell the
    // seeds apart.
    for (uint32_t& v : first) {
        v = a.Next();
        differs = differs || v != b.Next();
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    for (uint32_t v : first) EXPECT_EQ(a.Next(), v);
}

TEST(RandomTest, UnitMappingReachesBothEndsExactly) {
    struct Case {
        uint32_t step;
        float unit;
    };
    // The unit is 2^-24, so step 1 gives 1/16777216 and the step before the last gives 1 minus
    // that, both exact as floats. Steps past kUnitSteps give 1 as well.
    const Case cases[] = {
        {0u, 0.0f},
        {1u, 1.0f / 16777216.0f},
        {Random::kUnitSteps / 2, 0.5f},
        {Random::kUnitSteps - 1, 1.0f - 1.0f / 16777216.0f},
        {Random::kUnitSteps, 1.0f},
        {0xffffffffu, 1.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(Random::UnitFromStep(c.step), c.unit) << c.step;
}

TEST(RandomTest, RangeMappingHitsTheGivenEndsExactly) {
    struct Case {
        float min;
        float max;
    };
    // Ends where min + (max - min) * 1 rounds away from max.
    const Case cases[] = {{0.0f, 1.0f},        {0.1f, 0.7f}, {-3.3f, 1e-3f},
                          {1e7f, 1e7f + 3.0f}, {1.4f, 0.6f}, {-0.0f, 100.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Random::RangeFromUnit(c.min, c.max, 0.0f), c.min) << c.min << ".." << c.max;
        EXPECT_EQ(Random::RangeFromUnit(c.min, c.max, 1.0f), c.max) << c.min << ".." << c.max;
        // 1/64 is exact in binary, so u reaches 1.0 without drift. The bounds use min and max
        // because {1.4, 0.6} runs downwards.
        for (float u = 0.0f; u <= 1.0f; u += 1.0f / 64.0f) {
            const float v = Random::RangeFromUnit(c.min, c.max, u);
            EXPECT_GE(v, std::min(c.min, c.max));
            EXPECT_LE(v, std::max(c.min, c.max));
        }
    }
}

TEST(RandomTest, BelowCoversEveryResultAndNoOther) {
    Random random(3);
    for (uint32_t bound : {1u, 2u, 3u, 7u}) {
        std::array<int, 8> seen{};
        for (int i = 0; i < 2000; ++i) {
            const uint32_t r = random.Below(bound);
            // Stops before the increment below could index past the eight counters.
            ASSERT_LT(r, bound);
            ++seen[r];
        }
        for (uint32_t r = 0; r < bound; ++r) EXPECT_GT(seen[r], 0) << r << " of " << bound;
    }
    EXPECT_EQ(random.Below(0), 0u);
}

TEST(RandomTest, IntRangeExcludesMax) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 4}, {-2, 1}, {10, 11}};
    Random random(11);
    for (const Case& c : cases) {
        // The widest case, {0, 4}, needs four counters; v - c.min shifts -2 to index 0.
        std::array<int, 4> seen{};
        for (int i = 0; i < 1000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++seen[v - c.min];
        }
        for (int v = 0; v < c.max - c.min; ++v) EXPECT_GT(seen[v], 0) << c.min + v;
    }
}

TEST(RandomTest, IntRangeEdgeCases) {
    Random random(5);
    // An empty or reversed range returns min.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // This width is 4294967295, more than an int can hold.
        const int v = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        EXPECT_EQ(random.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    }
}

TEST(RandomTest, FloatsStayInRangeAndSpreadEvenly) {
    Random random(2024);
    std::array<int, 10> buckets{};
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // v may be exactly 1, which would give index 10, so it is held to the last bucket.
        ++buckets[std::min(9, static_cast<int>(v * 10.0f))];
        // This draw shares the stream with Value(), so removing it changes the bucket counts.
        const float r = random.Range(1.0f, 1.4f);
        ASSERT_GE(r, 1.0f);
        ASSERT_LE(r, 1.4f);
    }
    // 2000 expected per bucket; the seed is fixed, so this is a fixed outcome, not a flaky one.
    for (int count : buckets) {
        EXPECT_GT(count, 1800);
        EXPECT_LT(count, 2200);
    }
}

}  // namespace
}  // namespace to

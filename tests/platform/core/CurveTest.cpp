// Curves: Hermite spans with given and automatic tangents, held ends, steps.
#include "platform/core/Curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace to {
namespace {

// Checks piecewise cubic curves against values worked out by hand. Most tests add keys, look at
// the tangents the curve chose for them, then compare Evaluate at a list of times through
// ExpectSamples. Keys added with only a time and a value get automatic tangents that depend on
// their neighbours, so each AddKey can change the slopes of keys already there. The later tests
// cover keys that share a time, times that are not finite, and copies that share storage until one
// of them is changed.
struct Sample {
    float time;
    float expected;
};

// A miss does not stop the list, so one run reports every bad time. The message gives the time but
// not the calling line.
void ExpectSamples(const Curve& curve, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples) {
        EXPECT_NEAR(curve.Evaluate(s.time), s.expected, 1e-5f) << "at t = " << s.time;
    }
}

// With no keys the value is 0 everywhere; with one it is that key's value at any time, since there
// is no span to interpolate.
TEST(CurveTest, EmptyAndSingleKeyCurves) {
    Curve empty;
    ExpectSamples(empty, {{-1.0f, 0.0f}, {0.0f, 0.0f}, {3.0f, 0.0f}});
    Curve single;
    single.AddKey(0.5f, 7.0f);
    ExpectSamples(single, {{-1.0f, 7.0f}, {0.5f, 7.0f}, {100.0f, 7.0f}});
}

// The four-argument AddKey takes the arriving slope, then the leaving one. A span uses the leaving
// slope of its left key and the arriving slope of its right key.
TEST(CurveTest, ExplicitTangentsFollowHermiteScaledBySpan) {
    Curve curve;
    // The unused sides carry a wild slope: reading the wrong side shows at once.
    curve.AddKey(0.0f, 0.0f, 99.0f, 2.0f);
    curve.AddKey(2.0f, 1.0f, -1.0f, 99.0f);
    // At t = 0.5, s = 0.25: h10 = 0.140625, h01 = 0.15625, h11 = -0.046875, span 2:
    // 0.140625 * 2 * 2 + 0.15625 * 1 + (-0.046875) * 2 * (-1) = 0.8125.
    // At t = 1, s = 0.5: 0.125 * 2 * 2 + 0.5 + (-0.125) * 2 * (-1) = 1.25.
    ExpectSamples(curve, {{0.0f, 0.0f}, {0.5f, 0.8125f}, {1.0f, 1.25f}, {2.0f, 1.0f}});
}

// The span is 2 wide, so the slopes must be scaled by 2 to give a straight line. The sample at
// 1.25 proves it: without the scaling it would come out near 1.168. The midpoint alone would not,
// as the two slope terms cancel there.
TEST(CurveTest, UnitTangentsOnAUnitSpanAreLinear) {
    Curve curve;
    curve.AddKey(1.0f, 1.0f, 1.0f, 1.0f);
    curve.AddKey(3.0f, 3.0f, 1.0f, 1.0f);
    ExpectSamples(curve, {{1.25f, 1.25f}, {2.0f, 2.0f}, {2.9f, 2.9f}});
}

// The end slopes of 5 must not carry on outside the keys: extended to t = -10, the first would
// give -48 instead of 2.
TEST(CurveTest, HoldsEndValuesOutsideKeys) {
    Curve curve;
    curve.AddKey(0.0f, 2.0f, 5.0f, 5.0f);
    curve.AddKey(1.0f, -3.0f, 5.0f, 5.0f);
    ExpectSamples(curve, {{-10.0f, 2.0f}, {-0.001f, 2.0f}, {1.001f, -3.0f}, {50.0f, -3.0f}});
    // NaN compares false with every key time, so it needs a defined answer: the first key's value.
    EXPECT_EQ(curve.Evaluate(NAN), 2.0f);
}

TEST(CurveTest, KeysAreSortedWhateverTheOrderAdded) {
    Curve curve;
    curve.AddKey(2.0f, 20.0f);
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 10.0f);
    ASSERT_EQ(curve.KeyCount(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].time, 1.0f);
    EXPECT_EQ(curve.Keys()[2].time, 2.0f);
    ExpectSamples(curve, {{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 20.0f}});
}

TEST(CurveTest, AutomaticTangentsAreSmoothAndFlatAtTheEnds) {
    Curve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 1.0f);
    // With two keys both ends are flat.
    EXPECT_EQ(curve.Keys()[0].outTangent, 0.0f);
    EXPECT_EQ(curve.Keys()[1].inTangent, 0.0f);
    // Key 1 stops being an end here, so its flat slope has to be worked out again.
    curve.AddKey(3.0f, 5.0f);
    // The middle key now has neighbours: its slope is (5 - 0) / (3 - 0).
    const CurveKey& middle = curve.Keys()[1];
    EXPECT_FLOAT_EQ(middle.inTangent, 5.0f / 3.0f);
    EXPECT_FLOAT_EQ(middle.outTangent, 5.0f / 3.0f);
    EXPECT_EQ(curve.Keys()[2].inTangent, 0.0f);
    // At t = 0.5: h01 * 1 + h11 * 1 * 5/3 = 0.5 - 0.125 * 5/3.
    // At t = 2 (s = 0.5, span 2): 0.5 * 1 + 0.125 * 2 * 5/3 + 0.5 * 5 = 3.4166667.
    ExpectSamples(curve, {{0.5f, 0.5f - 0.125f * 5.0f / 3.0f}, {2.0f, 3.4166667f}});
}

// The slope through the neighbours would be (1 - 0) / (3 - 0) = 1/3, which would carry the curve
// above 2 just after t = 1. A key higher than both neighbours must be flat instead.
TEST(CurveTest, AutomaticTangentIsFlatAtAPeak) {
    Curve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 2.0f);
    curve.AddKey(3.0f, 1.0f);
    EXPECT_EQ(curve.Keys()[1].inTangent, 0.0f);
    EXPECT_EQ(curve.Keys()[1].outTangent, 0.0f);
    for (float t = 0.0f; t <= 3.0f; t += 0.05f) {
        EXPECT_LE(curve.Evaluate(t), 2.0f) << "no overshoot past the peak at t = " << t;
    }
}

TEST(CurveTest, AutomaticKeysLeaveExplicitTangentsAlone) {
    Curve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 4.0f, -2.0f, 3.0f);
    curve.AddKey(2.0f, 6.0f);
    // Inserting at 0.5 moves the explicit key from index 1 to index 2; its slopes must move with
    // it and not be recomputed.
    curve.AddKey(0.5f, 1.0f);
    ASSERT_EQ(curve.KeyCount(), 4u);
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 4.0f);  // (4 - 0) / (1 - 0), automatic
    EXPECT_EQ(curve.Keys()[2].inTangent, -2.0f);
    EXPECT_EQ(curve.Keys()[2].outTangent, 3.0f);
}

TEST(CurveTest, PopInCurveOvershootsThenSettles) {
    // The shape an element uses to pop in: overshoot to 1.008, settle at 1, hold.
    Curve curve;
    curve.AddKey(0.0f, 0.0f);
    // Higher than both neighbours, so its automatic slope is flat and 1.008 is the top of the
    // whole curve.
    curve.AddKey(0.2245352f, 1.008f);
    curve.AddKey(0.3253918f, 1.0f);
    ExpectSamples(curve, {{0.0f, 0.0f}, {0.2245352f, 1.008f}, {0.3253918f, 1.0f}, {2.0f, 1.0f}});
    float previous = 0.0f;
    // Both loops stay strictly between key times, because the strict comparisons would fail on the
    // keys themselves.
    for (float t = 0.01f; t < 0.2245f; t += 0.01f) {
        const float v = curve.Evaluate(t);
        EXPECT_GT(v, previous) << "rising at t = " << t;
        previous = v;
    }
    for (float t = 0.23f; t < 0.3253f; t += 0.01f) {
        const float v = curve.Evaluate(t);
        EXPECT_GT(v, 1.0f) << "above 1 while settling at t = " << t;
        EXPECT_LT(v, 1.0081f) << "at t = " << t;
    }
}

// Keys with equal times stay in the order they were added, and at the shared time the later one
// wins: 0 at 0.999, 1 at 1.0. Adding the pair the other way round would make a different curve.
TEST(CurveTest, KeysAtTheSameTimeMakeAStep) {
    Curve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 0.0f);
    curve.AddKey(1.0f, 1.0f);
    curve.AddKey(2.0f, 1.0f);
    ASSERT_EQ(curve.KeyCount(), 4u);
    ExpectSamples(curve, {{0.5f, 0.0f}, {0.999f, 0.0f}, {1.0f, 1.0f}, {1.5f, 1.0f}});

    // With the step on the first key, times before it hold the first of the pair, 0, while t = 0
    // itself already gives the second, 1.
    Curve atStart;
    atStart.AddKey(0.0f, 0.0f);
    atStart.AddKey(0.0f, 1.0f);
    atStart.AddKey(1.0f, 1.0f);
    ExpectSamples(atStart, {{-1.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 1.0f}});
}

// A NaN time has no place in a sorted list. The infinite key passes its tangents, so both ways of
// adding a key are covered.
TEST(CurveTest, NonFiniteKeyTimesAreIgnored) {
    Curve curve;
    curve.AddKey(0.0f, 1.0f);
    curve.AddKey(NAN, 5.0f);
    curve.AddKey(INFINITY, 5.0f, 0.0f, 0.0f);
    EXPECT_EQ(curve.KeyCount(), 1u);
    EXPECT_EQ(curve.Evaluate(3.0f), 1.0f);
}

TEST(CurveTest, ACopySharesTheKeysUntilEitherChanges) {
    Curve original;
    original.AddKey(0.0f, 0.0f);
    original.AddKey(1.0f, 1.0f);
    Curve copy = original;
    // Compares addresses, not contents: both curves must hand out the very same key list.
    EXPECT_EQ(&copy.Keys(), &original.Keys()) << "a copy costs no new keys";
    copy.AddKey(3.0f, 5.0f);
    // The copy's middle key gained a neighbour and a slope; the original's did not.
    ASSERT_EQ(original.KeyCount(), 2u);
    EXPECT_EQ(original.Keys()[1].inTangent, 0.0f);
    EXPECT_EQ(original.Evaluate(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(copy.Keys()[1].inTangent, 5.0f / 3.0f);
    EXPECT_EQ(copy.Evaluate(3.0f), 5.0f);
    // Now the original changes, after the copy has already split off. The copy still holds its own
    // first value, 0, before its first key.
    original.AddKey(-1.0f, 2.0f);
    EXPECT_EQ(copy.KeyCount(), 3u);
    EXPECT_EQ(copy.Evaluate(-1.0f), 0.0f);
}

}  // namespace
}  // namespace to

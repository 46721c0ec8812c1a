// Scalar helpers at their edges and Euler rotations against hand-worked turns.
#include "platform/core/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace to {
namespace {

// Checks small float helpers at their edges, then rotations built from Euler angles. The scalar
// tests run tables of inputs that include reversed ranges, empty ranges and factors outside 0 to
// 1. The rotation tests first fix the order of the three turns by applying them to single axes,
// then rely on that to check that ToEulerDegrees undoes EulerDegrees. Where the angles are not
// unique, they compare what the rotations do to vectors instead of the angles.
TEST(MathUtilTest, SmoothStepEdgesAndMidpoints) {
    struct Case {
        float a, b, t, expected;
    };
    // The weight is t * t * (3 - 2t) with t held to 0 to 1. At 0.25 it is 0.0625 * 2.5 = 0.15625,
    // so 2 to 4 gives 2.3125 and the falling range 1 to 0 gives 0.84375.
    const Case cases[] = {
        {0.0f, 1.0f, -1.0f, 0.0f},     {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.5f, 0.5f},
        {0.0f, 1.0f, 1.0f, 1.0f},      {0.0f, 1.0f, 7.0f, 1.0f}, {2.0f, 4.0f, 0.25f, 2.3125f},
        {1.0f, 0.0f, 0.25f, 0.84375f}, {1.0f, 1.2f, 0.5f, 1.1f}, {3.0f, 3.0f, 0.4f, 3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SmoothStep(c.a, c.b, c.t), c.expected, 1e-6f)
            << "s(" << c.a << ", " << c.b << ", " << c.t << ")";
    }
    // Evaluated by the compiler, so SmoothStep has to stay constexpr.
    static_assert(SmoothStep(0.0f, 1.0f, 2.0f) == 1.0f);
}

TEST(MathUtilTest, RepeatWrapsIntoHalfOpenRange) {
    struct Case {
        float t, length, expected;
    };
    // Negative input wraps upward: -0.25 becomes 0.75, and -3 with length 2 becomes 1. For -1e-9
    // the sum 1 - 1e-9 rounds to 1.0 in a float, which is outside the range, so 0 is expected. A
    // length of zero or less gives 0.
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f},    {0.25f, 1.0f, 0.25f}, {1.0f, 1.0f, 0.0f},  {1.5f, 1.0f, 0.5f},
        {-0.25f, 1.0f, 0.75f}, {-1.0f, 1.0f, 0.0f},  {5.5f, 2.0f, 1.5f},  {-3.0f, 2.0f, 1.0f},
        {-1e-9f, 1.0f, 0.0f},  {3.0f, 0.0f, 0.0f},   {3.0f, -2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const float r = Repeat(c.t, c.length);
        EXPECT_NEAR(r, c.expected, 1e-6f) << "Repeat(" << c.t << ", " << c.length << ")";
        // Skipped for lengths of zero or less, where the result 0 cannot be below the length.
        if (c.length > 0.0f) {
            EXPECT_LT(r, c.length);
        }
    }
    EXPECT_NEAR(Wrap01(0.65f + 1.0f / 3.0f), 0.98333333f, 1e-6f);
    EXPECT_NEAR(Wrap01(0.65f + 2.0f / 3.0f), 0.31666667f, 1e-6f);
    EXPECT_EQ(Wrap01(7.0f), 0.0f);
}

// Lerp holds its factor to 0 to 1 and LerpUnclamped does not: at 1.5 between 2 and 4 they give 4
// and 5.
TEST(MathUtilTest, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Clamp(5.0f, 1.0f, 3.0f), 3.0f);
    EXPECT_EQ(Clamp(-5, 1, 3), 1);
    EXPECT_EQ(Clamp01(0.4f), 0.4f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -0.5f), 2.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Lerp(glm::vec3(0.0f), glm::vec3(2.0f, 4.0f, -2.0f), 2.0f),
              glm::vec3(2.0f, 4.0f, -2.0f));
    EXPECT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // A falling range works too: (3.5 - 4) / (2 - 4) = 0.25. The empty range on the next line
    // would be 0 / 0 and must give 0.
    EXPECT_EQ(InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_EQ(InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
}

TEST(MathUtilTest, MoveTowardsNeverOvershoots) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f},   {0.0f, -10.0f, 3.0f, -3.0f}, {9.0f, 10.0f, 3.0f, 10.0f},
        {10.0f, 10.0f, 3.0f, 10.0f}, {0.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Compared exactly: a step longer than the distance left must land on the target itself,
        // so 9 moving by 3 towards 10 gives 10, not 12.
        EXPECT_EQ(MoveTowards(c.current, c.target, c.maxDelta), c.expected)
            << c.current << " -> " << c.target << " by " << c.maxDelta;
    }
}

// One check per axis, so a failure shows which component is off. The default tolerance absorbs
// float rounding in the rotations; callers can pass their own.
void ExpectVecNear(const glm::vec3& got, const glm::vec3& expected, const char* what,
                   float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, expected.x, tolerance) << what;
    EXPECT_NEAR(got.y, expected.y, tolerance) << what;
    EXPECT_NEAR(got.z, expected.z, tolerance) << what;
}

TEST(MathUtilTest, EulerTurnsZThenXThenY) {
    // Worked by hand, right-handed, y up. Each pair of angles gives a different result in
    // any other order.
    struct Case {
        glm::vec3 degrees;
        glm::vec3 input;
        glm::vec3 expected;
        const char* what;
    };
    // The first three rows fix the direction of each single turn, the last three the order. For "x
    // before y", the x turn takes +z to -y, which the y turn leaves alone; with y first, +z would
    // go to +x and stay there.
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, "y turns +x to -z"},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}, "x turns +y to +z"},
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}, "z turns +x to +y"},
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}, "x before y"},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}, "z before y"},
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}, "z before x"},
    };
    for (const Case& c : cases)
        ExpectVecNear(EulerDegrees(c.degrees) * c.input, c.expected, c.what);
}

TEST(MathUtilTest, ToEulerDegreesInvertsEulerDegrees) {
    // All have x strictly between -90 and 90 and the other two within 180 either way. Outside that
    // range a rotation can come back as a different but equal set of angles.
    const glm::vec3 angles[] = {
        {0, 0, 0},    {30, 0, 0},       {0, -45, 0},    {0, 0, 170},
        {10, 20, 30}, {-60, 135, -100}, {89, -170, 45}, {-89.5f, 10, 10},
    };
    for (const glm::vec3& a : angles) {
        // Within a thousandth of a degree: near x = ±90 float rounding in y and z grows.
        ExpectVecNear(ToEulerDegrees(EulerDegrees(a)), a, "angles come back", 1e-3f);
    }
    // At ±90 about x only y + z is defined: the rotation must still come back.
    for (const glm::vec3& a : {glm::vec3(90, 30, 20), glm::vec3(-90, -50, 70)}) {
        const glm::quat q = EulerDegrees(a);
        const glm::quat back = EulerDegrees(ToEulerDegrees(q));
        // Quaternions q and -q are the same rotation, so the components are not compared. Three
        // axes that land in the same places are enough to show that the turns match.
        for (const glm::vec3& v : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
            ExpectVecNear(back * v, q * v, "gimbal-locked rotation comes back");
        }
        // Many sets of angles describe this rotation; the one with z exactly 0 is chosen, leaving
        // y to carry the rest of the turn.
        EXPECT_EQ(ToEulerDegrees(q).z, 0.0f);
    }
}

}  // namespace
}  // namespace to

// HSV conversion, worked by hand from the palette formula, and colour blending.
#include "platform/core/Color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace to {
namespace {

struct HsvCase {
    float h, s, v;
    Color expected;
};

TEST(ColorTest, FromHsvMatchesHandComputedRows) {
    const HsvCase cases[] = {
        // Palette rows at hue value 0.65: sector 3, 5 and 1, f = 0.9 each.
        {0.65f, 0.6f, 0.7f, {0.28f, 0.322f, 0.7f, 1.0f}},
        {0.65f + 1.0f / 3.0f, 0.3f, 1.0f, {1.0f, 0.7f, 0.73f, 1.0f}},
        {0.65f + 2.0f / 3.0f - 1.0f, 0.25f, 0.8f, {0.62f, 0.8f, 0.6f, 1.0f}},
        {0.65f, 0.2f, 0.6f, {0.48f, 0.492f, 0.6f, 1.0f}},
        {0.65f, 0.775f, 0.6f, {0.135f, 0.1815f, 0.6f, 1.0f}},
        // Sectors 0, 2 and 4 with S = 0.5, V = 1.
        {0.1f, 0.5f, 1.0f, {1.0f, 0.8f, 0.5f, 1.0f}},
        {0.4f, 0.5f, 1.0f, {0.5f, 1.0f, 0.7f, 1.0f}},
        {0.75f, 0.5f, 1.0f, {0.75f, 0.5f, 1.0f, 1.0f}},
        // Primaries, grey, and hues off the wheel.
        {0.0f, 1.0f, 1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
        {0.5f, 1.0f, 1.0f, {0.0f, 1.0f, 1.0f, 1.0f}},
        {0.3f, 0.0f, 0.4f, {0.4f, 0.4f, 0.4f, 1.0f}},
        {1.0f, 0.5f, 1.0f, {1.0f, 0.5f, 0.5f, 1.0f}},
        {-0.25f, 0.5f, 1.0f, {0.75f, 0.5f, 1.0f, 1.0f}},
        {1.1f, 0.5f, 1.0f, {1.0f, 0.8f, 0.5f, 1.0f}},
        // Not clamped: saturation above 1 drives a channel negative.
        {0.0f, 2.0f, 1.0f, {1.0f, -1.0f, -1.0f, 1.0f}},
    };
    for (const HsvCase& c : cases) {
        const Color got = Color::FromHSV(c.h, c.s, c.v);
        EXPECT_TRUE(ApproxEqual(got, c.expected, 2e-5f))
            << "HSV(" << c.h << ", " << c.s << ", " << c.v << ") gave (" << got.r << ", " << got.g
            << ", " << got.b << ", " << got.a << ")";
    }
}

TEST(ColorTest, NonFiniteHueDoesNotCrash) {
    const Color c = Color::FromHSV(NAN, 0.5f, 1.0f);
    EXPECT_TRUE(ApproxEqual(c, Color{1.0f, 0.5f, 0.5f, 1.0f}));
}

TEST(ColorTest, LerpClampsItsFactor) {
    const Color from{0.0f, 0.2f, 1.0f, 1.0f};
    const Color to{1.0f, 0.6f, 0.0f, 0.5f};
    EXPECT_EQ(Color::Lerp(from, to, -1.0f), from);
    EXPECT_EQ(Color::Lerp(from, to, 0.0f), from);
    EXPECT_TRUE(ApproxEqual(Color::Lerp(from, to, 0.25f), Color{0.25f, 0.3f, 0.75f, 0.875f}));
    EXPECT_EQ(Color::Lerp(from, to, 1.0f), to);
    EXPECT_EQ(Color::Lerp(from, to, 4.0f), to);
    EXPECT_TRUE(ApproxEqual(Color::LerpUnclamped(from, to, 2.0f), Color{2.0f, 1.0f, -1.0f, 0.0f}));
}

}  // namespace
}  // namespace to

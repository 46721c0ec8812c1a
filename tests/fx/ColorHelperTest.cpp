// The palette from one hue value, against values worked out by hand from the HSV sectors.
#include "fx/ColorHelper.h"

#include <gtest/gtest.h>

#include "FxFixture.h"

namespace to {
namespace {

struct SchemeCase {
    float value;
    Color color1, color2, color3, color4, color5, color7;
};

// h0 = value, h1 = value + 1/3, h2 = value + 2/3, each wrapped; see the sector formulas.
const SchemeCase kSchemes[] = {
    // No rounds played: h0 in sector 3, h1 in sector 5, h2 in sector 1.
    {0.65f,
     {0.280f, 0.322f, 0.700f, 1},
     {1.000f, 0.700f, 0.730f, 1},
     {0.620f, 0.800f, 0.600f, 1},
     {0.480f, 0.492f, 0.600f, 1},
     {0.720f, 0.728f, 0.800f, 0.5f},
     {0.135f, 0.1815f, 0.600f, 1}},
    // One round played: h0 in sector 4, h1 wrapped to 0.0333 in sector 0.
    {0.70f,
     {0.364f, 0.280f, 0.700f, 1},
     {1.000f, 0.760f, 0.700f, 1},
     {0.600f, 0.800f, 0.640f, 1},
     {0.504f, 0.480f, 0.600f, 1},
     {0.736f, 0.720f, 0.800f, 0.5f},
     {0.228f, 0.135f, 0.600f, 1}},
    // Red, green and blue at the sector borders.
    {0.0f,
     {0.700f, 0.280f, 0.280f, 1},
     {0.700f, 1.000f, 0.700f, 1},
     {0.600f, 0.600f, 0.800f, 1},
     {0.600f, 0.480f, 0.480f, 1},
     {0.800f, 0.720f, 0.720f, 0.5f},
     {0.600f, 0.135f, 0.135f, 1}},
    // Mid-sector: h0 in sector 1, h1 in sector 3, h2 in sector 5, all at f = 0.5.
    {0.25f,
     {0.490f, 0.700f, 0.280f, 1},
     {0.700f, 0.850f, 1.000f, 1},
     {0.800f, 0.600f, 0.700f, 1},
     {0.540f, 0.600f, 0.480f, 1},
     {0.760f, 0.800f, 0.720f, 0.5f},
     {0.3675f, 0.600f, 0.135f, 1}},
};

TEST(ColorHelperTest, SchemesMatchHandComputedColours) {
    for (const SchemeCase& c : kSchemes) {
        SCOPED_TRACE(c.value);
        const ColorHelper::ColorScheme s = ColorHelper::GetColorScheme(c.value);
        EXPECT_TRUE(Near(s.color1, c.color1));
        EXPECT_TRUE(Near(s.color2, c.color2));
        EXPECT_TRUE(Near(s.color3, c.color3));
        EXPECT_TRUE(Near(s.color4, c.color4));
        EXPECT_TRUE(Near(s.color5, c.color5));
        EXPECT_TRUE(Near(s.color6, c.color1));
        EXPECT_TRUE(Near(s.color7, c.color7));
    }
}

TEST(ColorHelperTest, EveryHueIsWrappedSoWholeTurnsGiveTheSameScheme) {
    // value and value + n agree, whichever way round; twenty rounds bring the palette back.
    const struct {
        float value, same;
    } cases[] = {{1.65f, 0.65f}, {-0.35f, 0.65f}, {ColorHelper::TimeToHue(20), 0.65f},
                 {3.0f, 0.0f},   {-2.0f, 0.0f},   {7.0f, 0.0f},
                 {2.25f, 0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto a = ColorHelper::GetColorScheme(c.value);
        const auto b = ColorHelper::GetColorScheme(c.same);
        for (auto member : {&ColorHelper::ColorScheme::color1, &ColorHelper::ColorScheme::color2,
                            &ColorHelper::ColorScheme::color3, &ColorHelper::ColorScheme::color4,
                            &ColorHelper::ColorScheme::color5, &ColorHelper::ColorScheme::color7}) {
            EXPECT_TRUE(Near(a.*member, b.*member, 1e-4f));
        }
    }
}

TEST(ColorHelperTest, HueValueStepsByRoundsPlayed) {
    EXPECT_FLOAT_EQ(ColorHelper::TimeToHue(0), 0.65f);
    EXPECT_FLOAT_EQ(ColorHelper::TimeToHue(1), 0.70f);
    EXPECT_FLOAT_EQ(ColorHelper::TimeToHue(0.5f), 0.675f);
    EXPECT_FLOAT_EQ(ColorHelper::TimeToHue(7), 1.0f);
}

}  // namespace
}  // namespace to

// The palette drivers: the slide from the previous round's palette after each scene load.
#include <gtest/gtest.h>

#include "FxFixture.h"
#include "data/SettingsKeys.h"
#include "fx/ColorHelper.h"
#include "fx/ColorModifier.h"
#include "fx/UIColorChanger.h"

namespace to {
namespace {

constexpr const char* kScene = R"({
  "objects": [
    {"name": "Background", "components": {"RectTransform": {}, "Image": {"material": "Gradient"},
                                          "ColorModifier": {}}},
    {"name": "Tint", "components": {"RectTransform": {}, "Image": {}, "UIColorChanger": {}}},
    {"name": "Settings", "components": {"RenderSettings": {}}}
  ]
})";

class ColorDriversTest : public FxFixture {
  protected:
    // What every driver shows at `rounds` (possibly fractional) rounds played.
    void ExpectPalette(float rounds) {
        const auto scheme = ColorHelper::GetColorScheme(ColorHelper::TimeToHue(rounds));
        const Image& background = On<Image>("Background");
        ASSERT_NE(background.MaterialColor("_Color1"), nullptr);
        ASSERT_NE(background.MaterialColor("_Color2"), nullptr);
        EXPECT_TRUE(Near(*background.MaterialColor("_Color1"), scheme.color1, 1e-4f));
        EXPECT_TRUE(Near(*background.MaterialColor("_Color2"), scheme.color2, 1e-4f));
        EXPECT_TRUE(Near(On<RenderSettings>("Settings").ambientColor, scheme.color4, 1e-4f));
        EXPECT_TRUE(Near(On<Image>("Tint").color, scheme.color1, 1e-4f));
    }
};

TEST_F(ColorDriversTest, SlideFromLastRoundsPaletteOverItsTime) {
    store.SetInt(SettingsKeys::TimesPlayed, 1);
    Load(kScene);
    // Progress is 1.75 per second: 0.0875 per frame of 0.05 s, whole at
    // the twelfth frame (0.6 s, the first past 0.571 s).
    const struct {
        int frames;      // frames run so far
        float progress;  // of the slide from round 0's palette to round 1's
    } steps[] = {{1, 0.0875f}, {4, 0.35f}, {11, 0.9625f}, {12, 1.0f}, {40, 1.0f}};
    int run = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.frames);
        Step(s.frames - run, 0.05f);
        run = s.frames;
        EXPECT_NEAR(On<ColorModifier>("Background").hueShiftTime, s.progress, 1e-5f);
        EXPECT_NEAR(On<UIColorChanger>("Tint").hueShiftTime, s.progress, 1e-5f);
        ExpectPalette(s.progress);
    }
    EXPECT_EQ(On<ColorModifier>("Background").timesPlayedOld, 0);
}

TEST_F(ColorDriversTest, EachReloadSlidesOneRoundFurther) {
    Load(kScene);
    // With nothing played there is nothing to slide: the first frame shows round 0 already.
    Step(1, 0.1f);
    ExpectPalette(0.0f);
    Step(20, 0.1f);
    ExpectPalette(0.0f);

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        GameData::Statistics().EndRound();
        // A round ending leaves the running drivers alone until the scene is loaded again.
        Step(1, 0.1f);
        ExpectPalette(static_cast<float>(round - 1));

        scene.RequestReload();
        Step(1, 0.1f);  // the reload happens at the end of this frame
        Step(2, 0.1f);  // 0.35 of the slide
        ExpectPalette(static_cast<float>(round - 1) + 0.35f);
        Step(4, 0.1f);  // 0.6 s in: done
        ExpectPalette(static_cast<float>(round));
    }
}

}  // namespace
}  // namespace to

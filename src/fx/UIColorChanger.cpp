/*
 * Reads the round count once at the start, then each frame advances the slide and tints the image
 * with the hue for that point between the old and new counts.
 */
#include "fx/UIColorChanger.h"

#include <algorithm>

#include "data/GameData.h"
#include "fx/ColorHelper.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

namespace to {

void UIColorChanger::OnStart() {
    timesPlayed = GameData::Statistics().TimesPlayed();
    // With no rounds played both counts are 0, where the old one would otherwise be -1.
    timesPlayedOld = std::max(0, timesPlayed - 1);
    image = Object().GetComponent<Image>();
}

void UIColorChanger::OnFrame() {
    hueShiftTime =
        std::min(1.0f, hueShiftTime + ColorHelper::kHueShiftRate * GetScene().Clock().DeltaTime());
    const float rounds = ColorHelper::SlideRounds(hueShiftTime, timesPlayed, timesPlayedOld);
    if (Image* i = image.Get()) {
        i->SetColor(ColorHelper::GetColorScheme(ColorHelper::TimeToHue(rounds)).color1);
    }
}

}  // namespace to

#include "fx/ColorModifier.h"

#include <algorithm>

#include "data/GameData.h"
#include "fx/ColorHelper.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

namespace to {

void ColorModifier::Fields(FieldVisitor& f) {
    f("material", material);
    f("debugCurve", debugCurve);
    f("debugHue", debugHue);
}

void ColorModifier::OnStart() {
    timesPlayed = GameData::Statistics().TimesPlayed();
    timesPlayedOld = std::max(0, timesPlayed - 1);
    currentMaterial = Object().GetComponent<Image>();
}

void ColorModifier::OnFrame() {
    hueShiftTime =
        std::min(1.0f, hueShiftTime + ColorHelper::kHueShiftRate * GetScene().Clock().DeltaTime());
    const float rounds = ColorHelper::SlideRounds(hueShiftTime, timesPlayed, timesPlayedOld);
    const ColorHelper::ColorScheme scheme =
        ColorHelper::GetColorScheme(ColorHelper::TimeToHue(rounds));
    if (Image* image = currentMaterial.Get()) {
        image->SetMaterialColor("_Color1", scheme.color1);
        image->SetMaterialColor("_Color2", scheme.color2);
    }
    // The scene's ambient light lives on its RenderSettings; a scene without one keeps the
    // renderer's default.
    if (auto* settings = GetScene().FindComponent<RenderSettings>(true)) {
        settings->ambientColor = scheme.color4;
    }
    // The bars beside or above a window's 9:16 box take the camera's clear colour: the middle
    // of the gradient, so they belong to the palette rather than frame the game in black.
    if (Camera* camera = Camera::Main(GetScene()))
        camera->clearColor = Color::Lerp(scheme.color1, scheme.color2, 0.5f);
}

}  // namespace to

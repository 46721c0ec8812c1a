/*
 * Fixes a box's hue once at start, then recolours its renderer every frame according to its state.
 * The blink calls only switch that state; the frame step advances the progress, and CurrentColor
 * turns it into a blend.
 */
#include "fx/MaterialBlink.h"

#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "fx/ColorHelper.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void MaterialBlink::Fields(FieldVisitor& f) {
    f.Enum("state", state, kStateNames);
}

void MaterialBlink::OnStart() {
    mesh = Object().GetComponentInChildren<MeshRenderer>();
    GameStatistics& stats = GameData::Statistics();
    const float jumps = static_cast<float>(stats.Round().Jumps());
    // With no rounds played and 5 jumps the sine's angle is about a quarter turn, so the hue is
    // 0.65 + 0.025 = 0.675.
    time = ColorHelper::TimeToHue(static_cast<float>(stats.TimesPlayed())) +
           kHueVariation * std::sin(jumps * kJumpPhase);
    if (MeshRenderer* m = mesh.Get()) {
        m->MaterialInstance().SetMainColor(ColorHelper::GetColorScheme(time).color7);
    }
}

Color MaterialBlink::CurrentColor() const {
    const ColorHelper::ColorScheme scheme = ColorHelper::GetColorScheme(time);
    switch (state) {
        case State::Floor:
            return scheme.color2;
        case State::Moving:
            return scheme.color7;
        case State::Ok:
            return Color::Lerp(scheme.color7, scheme.color6, time2);
        case State::Perfect:
            return Color::Lerp(scheme.color7, scheme.color2, time2);
    }
    return scheme.color7;
}

void MaterialBlink::OnFrame() {
    if (state == State::Ok || state == State::Perfect) {
        // Capped so the blend rests on its end colour: frames of 0.1 s give 0.4, 0.8, then 1.
        time2 = std::min(time2 + kBlinkRate * GetScene().Clock().DeltaTime(), 1.0f);
    }
    if (MeshRenderer* m = mesh.Get()) m->MaterialInstance().SetMainColor(CurrentColor());
}

}  // namespace to

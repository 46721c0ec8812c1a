/*
 * Builds the palette from three hues a third of the wheel apart, with fixed saturation and
 * brightness for each colour, so changing the input turns the hues and leaves the rest alone.
 */
#include "fx/ColorHelper.h"

#include <cmath>

#include "fx/ColorHelperThingScript.h"
#include "platform/scene/Scene.h"

namespace to {

namespace {

float Wrap(float v) {
    // Subtracting the floor brings negative values into range too: 1.25 gives 0.25, and -0.25
    // gives 0.75.
    return v - std::floor(v);
}

}  // namespace

ColorHelper::ColorScheme ColorHelper::GetColorScheme(float value) {
    // The offsets are a third and two thirds of the wheel, rounded to single precision.
    const float h0 = Wrap(value);
    const float h1 = Wrap(value + 0.33333334f);
    const float h2 = Wrap(value + 0.6666667f);
    ColorScheme s;
    s.color1 = Color::FromHSV(h0, 0.6f, 0.7f);
    s.color2 = Color::FromHSV(h1, 0.3f, 1.0f);
    s.color3 = Color::FromHSV(h2, 0.25f, 0.8f);
    s.color4 = Color::FromHSV(h0, 0.2f, 0.6f);
    s.color5 = Color::FromHSV(h0, 0.1f, 0.8f);
    s.color5.a = 0.5f;
    s.color6 = Color::FromHSV(h0, 0.6f, 0.7f);
    s.color7 = Color::FromHSV(h0, 0.775f, 0.6f);
    return s;
}

float ColorHelper::DebugValue(const Scene& scene) {
    const auto* script = scene.FindComponent<ColorHelperThingScript>(true);
    return script ? script->value : 0.0f;
}

}  // namespace to

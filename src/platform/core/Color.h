// RGBA colours of four floats, nominally 0 to 1 each, and the HSV conversion the palettes use.
#pragma once

namespace to {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // Hue in turns (1 is the full wheel; values outside [0, 1) wrap), saturation and value are
    // not clamped. Alpha is 1.
    static Color FromHSV(float h, float s, float v);

    // Component-wise blend with t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);

    friend bool operator==(const Color&, const Color&) = default;
};

// Every component within tolerance of the other's.
bool ApproxEqual(const Color& x, const Color& y, float tolerance = 1e-4f);

}  // namespace to

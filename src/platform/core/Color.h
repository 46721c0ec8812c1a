// RGBA colours of four floats, nominally 0 to 1 each, and the HSV conversion the palettes use.
#pragma once

#include <cstdint>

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

// A component as the byte an 8-bit colour target holds of it, clamped to [0, 1].
constexpr uint8_t ColorByte(float v) {
    return static_cast<uint8_t>((v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v) * 255.0f + 0.5f);
}

// Every component within tolerance of the other's.
bool ApproxEqual(const Color& x, const Color& y, float tolerance = 1e-4f);

}  // namespace to

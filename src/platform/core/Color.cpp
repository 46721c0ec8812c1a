/*
 * Converts HSV to RGB, blends colours and compares them within a tolerance. The functions keep no
 * state, and Lerp only limits t before handing over to LerpUnclamped.
 */
#include "platform/core/Color.h"

#include <cmath>

namespace to {

Color Color::FromHSV(float h, float s, float v) {
    // Grey has no hue, so `h` is ignored here, even when it is NaN.
    if (s == 0.0f) return Color{v, v, v, 1.0f};
    if (!std::isfinite(h)) h = 0.0f;
    const float h6 = h * 6.0f;
    const float sectorFloor = std::floor(h6);
    const float f = h6 - sectorFloor;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    // A wrapped hue can round up to exactly 1 (sector 6); any sector outside 0..5 wraps round.
    int sector = static_cast<int>(std::fmod(sectorFloor, 6.0f));
    // fmod keeps the sign of its input. A hue of -0.25 gives h6 = -1.5, floor -2 and f = 0.5;
    // sector -2 becomes 4, the same colour as hue 0.75.
    if (sector < 0) sector += 6;
    switch (sector) {
        case 0:
            return Color{v, t, p, 1.0f};
        case 1:
            return Color{q, v, p, 1.0f};
        case 2:
            return Color{p, v, t, 1.0f};
        case 3:
            return Color{p, q, v, 1.0f};
        case 4:
            return Color{t, p, v, 1.0f};
        default:
            return Color{v, p, q, 1.0f};
    }
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return Color{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                 from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // Written as a negation so that NaN also becomes 0 and gives `from`.
    if (!(t > 0.0f)) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    return LerpUnclamped(from, to, t);
}

// The bound is inclusive, and a NaN component makes the result false.
bool ApproxEqual(const Color& x, const Color& y, float tolerance) {
    return std::fabs(x.r - y.r) <= tolerance && std::fabs(x.g - y.g) <= tolerance &&
           std::fabs(x.b - y.b) <= tolerance && std::fabs(x.a - y.a) <= tolerance;
}

}  // namespace to

// An 8-bit RGBA colour and the few colour operations the texture painters use.
#pragma once

#include <algorithm>
#include <cstdint>

namespace to::assetgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// 0xRRGGBB, opaque.
constexpr Rgba Hex(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
            static_cast<uint8_t>(rgb), 255};
}

constexpr Rgba WithAlpha(Rgba c, uint8_t a) {
    return {c.r, c.g, c.b, a};
}

// Integer arithmetic only, so the same colour comes out on every compiler and flag set.
// t is in 256ths: 0 gives a, 256 gives b.
constexpr Rgba Mix(Rgba a, Rgba b, int t) {
    t = std::clamp(t, 0, 256);
    auto ch = [t](int x, int y) {
        return static_cast<uint8_t>((x * (256 - t) + y * t + 128) >> 8);
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// percent 0 to 100 towards black or white; alpha is kept.
constexpr Rgba Darker(Rgba c, int percent) {
    return WithAlpha(Mix(c, Rgba{0, 0, 0, c.a}, percent * 256 / 100), c.a);
}
constexpr Rgba Lighter(Rgba c, int percent) {
    return WithAlpha(Mix(c, Rgba{255, 255, 255, c.a}, percent * 256 / 100), c.a);
}

}  // namespace to::assetgen

#include "platform/core/Perlin.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace to {
namespace {

// The lattice hash: 0..255 shuffled from a fixed seed, repeated once so that lookups of
// index + 1 need no wrap. Built at compile time.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    uint64_t s = 0x5441'4c4c'4f52'4445ull;
    for (int i = 255; i > 0; --i) {
        // splitmix64 steps; the bias of the final modulo is irrelevant for a noise table.
        s += 0x9e3779b97f4a7c15ull;
        uint64_t z = s;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        const auto j = static_cast<int>(z % static_cast<uint64_t>(i + 1));
        const uint8_t tmp = p[i];
        p[i] = p[j];
        p[j] = tmp;
    }
    std::array<uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
}

constexpr std::array<uint8_t, 512> kPerm = MakePermutation();

float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float LerpF(float a, float b, float t) {
    return a + (b - a) * t;
}

// Four axis and four diagonal gradients: with the diagonals of length sqrt(2) the raw noise
// stays within [-1, 1].
float Grad(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

// The lattice cell (mod 256) and the position inside it, safe for any finite input.
int Cell(float v, float& frac) {
    const float f = std::floor(v);
    frac = v - f;
    const float wrapped = f - 256.0f * std::floor(f / 256.0f);
    return static_cast<int>(wrapped) & 255;
}

}  // namespace

float Perlin::Noise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float xf = 0.0f;
    float yf = 0.0f;
    const int xi = Cell(x, xf);
    const int yi = Cell(y, yf);
    const float u = Fade(xf);
    const float v = Fade(yf);

    const int a = kPerm[xi] + yi;
    const int b = kPerm[xi + 1] + yi;
    const float n00 = Grad(kPerm[a], xf, yf);
    const float n10 = Grad(kPerm[b], xf - 1.0f, yf);
    const float n01 = Grad(kPerm[a + 1], xf, yf - 1.0f);
    const float n11 = Grad(kPerm[b + 1], xf - 1.0f, yf - 1.0f);
    const float n = LerpF(LerpF(n00, n10, u), LerpF(n01, n11, u), v);
    return 0.5f * (n + 1.0f);
}

}  // namespace to

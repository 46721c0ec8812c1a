// Deterministic integer hashing for textures and sound: no library random engine, whose
// sequences are not pinned down across standard libraries.
#pragma once

#include <cstdint>

namespace to::assetgen {

constexpr uint32_t Hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

constexpr uint32_t Hash2(int x, int y, uint32_t seed) {
    return Hash32(static_cast<uint32_t>(x) * 0x9E3779B1U ^ Hash32(static_cast<uint32_t>(y) + seed));
}

// Smooth value noise in [0, 1]: hashed lattice values blended with a smoothstep, one lattice
// cell per unit of x and y.
inline float ValueNoise(float x, float y, uint32_t seed) {
    const int x0 = static_cast<int>(x >= 0.0f ? x : x - 1.0f);
    const int y0 = static_cast<int>(y >= 0.0f ? y : y - 1.0f);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [seed](int i, int j) {
        return static_cast<float>(Hash2(i, j, seed) & 0xffff) / 65535.0f;
    };
    const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

// A small linear congruential sequence; each sound and pattern owns one with a fixed seed.
class NoiseSource {
  public:
    explicit NoiseSource(uint32_t seed) : state(seed) {}
    uint32_t Next() {
        state = state * 1664525U + 1013904223U;
        return Hash32(state);
    }
    // Uniform in [-1, 1].
    float Signed() { return static_cast<float>(Next() >> 8) / 8388607.5f - 1.0f; }

  private:
    uint32_t state;
};

}  // namespace to::assetgen

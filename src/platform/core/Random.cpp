#include "platform/core/Random.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace to {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ull;
// One fixed stream for every seed; odd, as the generator needs.
constexpr uint64_t kIncrement = (54ull << 1) | 1ull;

}  // namespace

std::unique_ptr<Random> Random::MakeNull() {
    LogWarning("no random source: one of seed 0 stands in");
    return std::make_unique<Random>(0);
}

void Random::Seed(uint64_t seed) {
    state = 0;
    Next();
    state += seed;
    Next();
}

uint32_t Random::Next() {
    const uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

uint32_t Random::Below(uint32_t bound) {
    if (bound == 0) return 0;
    // Draws below this threshold would favour the low results; 2^32 mod bound of them exist.
    const uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const uint32_t r = Next();
        if (r >= threshold) return r % bound;
    }
}

float Random::UnitFromStep(uint32_t step) {
    // Every step up to 2^24 is exact in a float, so both ends come out exactly.
    return static_cast<float>(std::min(step, kUnitSteps)) / static_cast<float>(kUnitSteps);
}

float Random::RangeFromUnit(float min, float max, float unit) {
    // This form lands on max exactly at unit 1, where min + (max - min) * unit can miss it.
    const float v = min * (1.0f - unit) + max * unit;
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    return UnitFromStep(Below(kUnitSteps + 1));
}

float Random::Range(float min, float max) {
    return RangeFromUnit(min, max, Value());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int>(static_cast<int64_t>(min) + Below(span));
}

}  // namespace to

// The game's one seedable random source; the same seed gives the same draws on every platform.
#pragma once

#include <cstdint>
#include <memory>

namespace to {

// A PCG32 generator with the number mapping done here rather than by the standard library's
// distributions, whose output differs between library vendors.
class Random {
  public:
    // Floats come from this many equal steps between the ends, both ends included.
    static constexpr uint32_t kUnitSteps = 1u << 24;

    explicit Random(uint64_t seed) { Seed(seed); }
    // The stand-in for a scene that has no source (Scene::Service): seed 0, said once in the log.
    static std::unique_ptr<Random> MakeNull();
    void Seed(uint64_t seed);

    // Uniform in [min, max], both ends included; the ends may be given in either order.
    float Range(float min, float max);
    // Uniform in [min, max): never max; min when max <= min.
    int Range(int min, int max);
    // Uniform in [0, 1], both ends included.
    float Value();

    // The next raw 32 bits.
    uint32_t Next();
    // Uniform in [0, bound) without modulo bias; 0 when bound is 0.
    uint32_t Below(uint32_t bound);

    // The mappings behind Value and Range, public so their ends can be checked exactly.
    // step / kUnitSteps for a step in [0, kUnitSteps]; larger steps count as kUnitSteps.
    static float UnitFromStep(uint32_t step);
    // min at unit 0, max exactly at unit 1, never outside the two ends.
    static float RangeFromUnit(float min, float max, float unit);

  private:
    uint64_t state = 0;
};

}  // namespace to

// Keyframed float curves: cubic Hermite between keys, the end values held outside them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace to {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes in value per unit of time, on the arriving and the leaving side of the key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    // Set for keys added without tangents: their slopes follow their neighbours.
    bool autoTangents = false;
};

class Curve {
  public:
    // Keys are kept sorted by time; a key at the time of an existing one goes after it, which
    // makes a step (the later key wins from that time on). Keys at non-finite times are ignored.
    void AddKey(float time, float value, float inTangent, float outTangent);
    // A smooth key: its slope runs from the previous key's value to the next one's; it is flat
    // at the ends of the curve, at a peak or dip and beside a step, and worked out again
    // whenever keys are added.
    void AddKey(float time, float value);

    // 0 for an empty curve; the first or last value before or after the keys. Does not allocate.
    float Evaluate(float time) const;

    // Room for this many keys, so that a curve read from a file grows its storage once.
    void Reserve(size_t count) { Own().reserve(count); }
    size_t KeyCount() const { return keys ? keys->size() : 0; }
    const std::vector<CurveKey>& Keys() const;

  private:
    void Insert(const CurveKey& key);
    void UpdateAutoTangents();
    // The keys, made this curve's own first if a copy shares them.
    std::vector<CurveKey>& Own();

    // Shared by copies until one of them changes: copying a curve, as every copy of a template
    // does, allocates nothing. Null for a curve without keys.
    std::shared_ptr<std::vector<CurveKey>> keys;
};

}  // namespace to

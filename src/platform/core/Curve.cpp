#include "platform/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace to {

void Curve::AddKey(float time, float value, float inTangent, float outTangent) {
    Insert(CurveKey{time, value, inTangent, outTangent, false});
}

void Curve::AddKey(float time, float value) {
    Insert(CurveKey{time, value, 0.0f, 0.0f, true});
}

const std::vector<CurveKey>& Curve::Keys() const {
    static const std::vector<CurveKey> none;
    return keys ? *keys : none;
}

std::vector<CurveKey>& Curve::Own() {
    if (!keys)
        keys = std::make_shared<std::vector<CurveKey>>();
    else if (keys.use_count() > 1)
        keys = std::make_shared<std::vector<CurveKey>>(*keys);
    return *keys;
}

void Curve::Insert(const CurveKey& key) {
    if (!std::isfinite(key.time)) return;  // it could not be placed in order
    std::vector<CurveKey>& own = Own();
    auto at = std::upper_bound(own.begin(), own.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    own.insert(at, key);
    UpdateAutoTangents();
}

void Curve::UpdateAutoTangents() {
    std::vector<CurveKey>& list = Own();
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        CurveKey& key = list[i];
        if (!key.autoTangents) continue;
        float slope = 0.0f;
        if (i > 0 && i + 1 < n) {
            const CurveKey& prev = list[i - 1];
            const CurveKey& next = list[i + 1];
            // A peak or a dip stays flat so the curve turns at the key itself rather than
            // overshooting past it; beside a step the slope stays flat too, else it would
            // overshoot into the jump.
            const bool monotone = (key.value - prev.value) * (next.value - key.value) > 0.0f;
            if (monotone && prev.time < key.time && key.time < next.time) {
                slope = (next.value - prev.value) / (next.time - prev.time);
            }
        }
        key.inTangent = slope;
        key.outTangent = slope;
    }
}

float Curve::Evaluate(float time) const {
    if (!keys || keys->empty()) return 0.0f;
    const std::vector<CurveKey>& list = *keys;
    if (std::isnan(time) || time < list.front().time) return list.front().value;
    if (time >= list.back().time) return list.back().value;

    // The first key after `time`; its predecessor is strictly earlier, so the span is never 0.
    auto next = std::upper_bound(list.begin(), list.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& k1 = *next;
    const CurveKey& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace to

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

void Curve::Insert(const CurveKey& key) {
    if (!std::isfinite(key.time)) return;  // it could not be placed in order
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    keys.insert(at, key);
    UpdateAutoTangents();
}

void Curve::UpdateAutoTangents() {
    const size_t n = keys.size();
    for (size_t i = 0; i < n; ++i) {
        CurveKey& key = keys[i];
        if (!key.autoTangents) continue;
        float slope = 0.0f;
        if (i > 0 && i + 1 < n) {
            const CurveKey& prev = keys[i - 1];
            const CurveKey& next = keys[i + 1];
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
    if (keys.empty()) return 0.0f;
    if (std::isnan(time) || time < keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The first key after `time`; its predecessor is strictly earlier, so the span is never 0.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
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

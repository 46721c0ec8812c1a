/*
 * Overwrites one property of a transform with values sampled from up to three per-axis curves.
 * Apply reads the whole property and writes it back whole, so an axis without keys keeps the value
 * it has at that moment.
 */
#include "platform/scene/AnimationTrack.h"

#include <algorithm>

#include "platform/core/MathUtil.h"
#include "platform/scene/SceneObject.h"

namespace to {

float AnimationTrack::Length() const {
    float length = 0.0f;
    // A curve without keys is skipped because it has no last key to read; with none on any axis
    // the length is 0.
    for (const Curve* c : {&x, &y, &z})
        if (c->KeyCount() > 0) length = std::max(length, c->Keys().back().time);
    return length;
}

void AnimationTrack::Apply(SceneObject& fallback, float time) const {
    SceneObject* o = target ? target.Get() : &fallback;
    if (!o) return;
    Transform& t = o->GetTransform();
    glm::vec3 v;
    switch (property) {
        case Property::position:
            v = t.LocalPosition();
            break;
        case Property::rotation:
            // Curves hold single angles, so the quaternion goes through Euler degrees and is
            // rebuilt below.
            v = ToEulerDegrees(t.LocalRotation());
            break;
        case Property::scale:
            v = t.LocalScale();
            break;
    }
    if (x.KeyCount()) v.x = x.Evaluate(time);
    if (y.KeyCount()) v.y = y.Evaluate(time);
    if (z.KeyCount()) v.z = z.Evaluate(time);
    switch (property) {
        case Property::position:
            t.SetLocalPosition(v);
            break;
        case Property::rotation:
            t.SetLocalRotation(EulerDegrees(v));
            break;
        case Property::scale:
            t.SetLocalScale(v);
            break;
    }
}

}  // namespace to

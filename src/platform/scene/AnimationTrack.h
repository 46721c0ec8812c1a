// One keyframed track of an animator state: a transform property of a target over time.
// An object carries one per animated property ("AnimationTrack:idleBody" in scene files).
#pragma once

#include <array>
#include <string>

#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class AnimationTrack final : public Component {
    TO_COMPONENT(AnimationTrack)
  public:
    enum class Property { position, rotation, scale };
    static constexpr std::array<const char*, 3> kPropertyNames{"position", "rotation", "scale"};

    std::string state;        // the animator state this track belongs to
    Ref<SceneObject> target;  // empty: the animator's own object
    Property property = Property::position;
    // Per axis; a curve without keys leaves that axis alone. Rotation is in degrees.
    Curve x, y, z;

    void Fields(FieldVisitor& f) override {
        f("state", state);
        f("target", target);
        f.Enum("property", property, kPropertyNames);
        f("x", x);
        f("y", y);
        f("z", z);
    }

    // Length of the track: the time of its last key.
    float Length() const;
    void Apply(SceneObject& fallback, float time) const;
};

}  // namespace to

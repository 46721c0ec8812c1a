// A coin's reaction to a landing on its box: a collected coin flies from above the character's
// head to the coin counter, shrinking; a lost one drifts up its own axis and shrinks away.
#pragma once

#include <glm/glm.hpp>

#include "audio/EffectPlayer.h"
#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class CoinCollect final : public Component {
    TO_COMPONENT(CoinCollect)
  public:
    // A collected coin's flight starts this far above the character's position.
    static constexpr float kAboveHead = 1.85f;
    // A lost coin drifts towards a point this far up its own axis.
    static constexpr float kLostDrift = 3.0f;
    // Collected coins shrink to this local scale on their way.
    static constexpr float kCollectedScale = 0.5f;
    // Seconds of flight before the coin is destroyed, whatever the curve says.
    static constexpr float kFlightTime = 1.0f;

    Ref<SceneObject> target;  // empty until collected or lost
    float t = 0.0f;
    bool useScaler = false;
    Curve moveCurve2;     // flight progress (0 start, 1 target) over seconds
    EffectPlayer sounds;  // collected and lost
    glm::vec3 collectStartPosition{0.0f};
    glm::vec3 collectStartScale{1.0f};
    Ref<SceneObject> characterTransform;  // empty for a lost coin

    void Fields(FieldVisitor& f) override;
    void OnCreate() override;
    void OnFrame() override;

    // collide: the character touched the coin. _characterTransform: the character's object.
    void Collect(bool collide, SceneObject& _characterTransform);
};

}  // namespace to

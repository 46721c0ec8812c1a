// A squash-and-bounce: the object dips and flattens by up to bounceAmount and springs back to
// where it stood, in a third of a second. Starts on creation and whenever StartShake is called.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace to {

class Shaker final : public Component {
    TO_COMPONENT(Shaker)
  public:
    // Progress rate: a shake lasts 1/3 s of frame time.
    static constexpr float kSpeed = 3.0f;

    float time = 0.0f;  // progress 0 to 1
    bool shaking = false;
    float bounceAmount = 0.2f;         // largest vertical squash; the dip is half of it
    glm::vec3 originalPosition{0.0f};  // rest position, the local position at the start

    void Fields(FieldVisitor& f) override;
    void OnCreate() override { StartShake(); }
    void OnFrame() override;

    // Restarts from the current local position, which becomes the rest position (so a shake
    // started during another one rests where the object was squashed to).
    void StartShake();

    // How far into its squash the object is at progress t: 0 at both ends, 1 at the deepest
    // point (t about 0.242).
    static float Squash(float t);
};

}  // namespace to

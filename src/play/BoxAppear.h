// The start box: slides in quickly beneath the character when a round starts.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class BoxAppear final : public Component {
    TO_COMPONENT(BoxAppear)
  public:
    bool appearing = false;
    float appearTime = 0.0f;     // seconds since the slide began
    float appearMaxTime = 0.2f;  // seconds the slide lasts
    // Fraction of the slide time elapsed to the blend from startPos to endPos; not clamped.
    Curve curve;
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f, -0.65f, 0.0f};

    void Fields(FieldVisitor& f) override;
    void OnStart() override;
    void OnFrame() override;

    void StartGame();
};

}  // namespace to

// The scene's directional light. It shines along its transform's -z (the way a camera looks),
// so a light placed like a camera lights what that camera sees.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class Light final : public Component {
    TO_COMPONENT(Light)
  public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;

    void Fields(FieldVisitor& f) override {
        f("color", color);
        f("intensity", intensity);
    }

    // Unit world direction the light travels in.
    glm::vec3 Direction() const;
};

}  // namespace to

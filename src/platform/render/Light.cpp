/*
 * Computes the light's direction from its transform on each call, storing nothing.
 */
#include "platform/render/Light.h"

#include "platform/scene/Transform.h"

namespace to {

glm::vec3 Light::Direction() const {
    return glm::normalize(GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, -1.0f));
}

}  // namespace to

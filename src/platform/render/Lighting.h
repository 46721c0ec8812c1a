// The light a frame's meshes are lit by: one directional light and the ambient colour.
#pragma once

#include <glm/glm.hpp>

namespace to {

struct Lighting {
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    glm::vec3 color{1.0f};
    glm::vec3 ambient{0.4f};
};

}  // namespace to

// A box in world space (centre, rotation, half extents) and the exact tests the queries use.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace to {

struct OrientedBox {
    glm::vec3 centre{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.5f};

    // Separating-axis test; boxes that only touch count as overlapping, boxes with non-finite
    // values never do.
    bool Overlaps(const OrientedBox& other) const;
    // Distance along the unit direction `dir` from `origin` to where the ray enters the box,
    // and the outward normal there. A ray that starts inside the box does not hit it.
    bool Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, float& distance,
                 glm::vec3& normal) const;
};

}  // namespace to

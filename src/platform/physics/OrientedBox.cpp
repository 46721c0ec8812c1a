/*
 * Tests rotated boxes directly, without the physics engine. Overlaps tries up to 15 candidate axes
 * and stops at the first that separates the boxes; Raycast turns the ray into the box's own frame
 * and clips it against three pairs of faces. Both need a unit rotation, since one builds axes from
 * it and the other takes its conjugate as the inverse.
 */
#include "platform/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace to {

bool OrientedBox::Overlaps(const OrientedBox& b) const {
    const OrientedBox& a = *this;
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    // Comparisons are written so that a box with a non-finite value never overlaps anything.
    // The small slack keeps near-parallel edges from producing a degenerate cross axis that
    // would separate boxes which in fact overlap.
    constexpr float kSlack = 1e-6f;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(axesA[i], axesB[j]);
            absR[i][j] = std::abs(r[i][j]) + kSlack;
        }
    const glm::vec3 offset = b.centre - a.centre;
    // The rest of the test works in a's frame: t is b's centre seen from a, and r[i][j] is the
    // cosine between axis i of a and axis j of b.
    const glm::vec3 t(glm::dot(offset, axesA[0]), glm::dot(offset, axesA[1]),
                      glm::dot(offset, axesA[2]));
    const glm::vec3& ea = a.halfExtents;
    const glm::vec3& eb = b.halfExtents;

    // Face axes of a: the boxes are apart when the centre distance exceeds a's half extent plus
    // b's projected one. For aligned boxes of half extent 1, a distance of 2 still touches and 2.1
    // separates.
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (!(std::abs(t[i]) <= ea[i] + rb)) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float d = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (!(std::abs(d) <= ra + eb[j])) return false;
    }
    // The nine cross products of an edge of a with an edge of b. Such an axis is perpendicular to
    // both edges, so just the other two extents of each box project onto it.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float d = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (!(std::abs(d) <= ra + rb)) return false;
        }
    }
    return true;
}

bool OrientedBox::Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                          float& distance, glm::vec3& normal) const {
    const glm::quat toLocal = glm::conjugate(rotation);
    const glm::vec3 o = toLocal * (origin - centre);
    const glm::vec3 d = toLocal * dir;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces misses if it starts outside them; otherwise the other axes
        // decide. This also avoids dividing by nearly zero.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > halfExtents[i]) return false;
            continue;
        }
        float near = (-halfExtents[i] - o[i]) / d[i];
        float far = (halfExtents[i] - o[i]) / d[i];
        // Moving towards +axis the ray comes in through the face whose normal is -axis.
        float sign = -1.0f;
        if (near > far) {
            std::swap(near, far);
            sign = 1.0f;
        }
        if (near > enter) {
            enter = near;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::min(leave, far);
        // enter is the latest entry and leave the earliest exit so far. Entering x at 5 after
        // leaving y at 3 means the ray is never inside both slabs at once.
        if (enter > leave) return false;
    }
    // A negative entry means the box is behind the origin or contains it. The axis stays -1 for a
    // zero direction.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
    glm::vec3 local(0.0f);
    local[enterAxis] = enterSign;
    distance = enter;
    normal = rotation * local;
    return true;
}

}  // namespace to

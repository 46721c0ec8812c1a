#include "platform/core/MathUtil.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace to {

glm::quat EulerDegrees(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(Radians(degrees.x), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat qy = glm::angleAxis(Radians(degrees.y), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat qz = glm::angleAxis(Radians(degrees.z), glm::vec3(0.0f, 0.0f, 1.0f));
    return qy * qx * qz;
}

glm::vec3 ToEulerDegrees(const glm::quat& rotation) {
    // With R = Ry Rx Rz: R[1][2] = -sin x, R[0][2] = sin y cos x, R[2][2] = cos y cos x,
    // R[1][0] = cos x sin z, R[1][1] = cos x cos z (row, column). glm indexes [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // atan2 keeps x accurate near ±90 degrees, where asin of the sine loses digits.
    const float sinX = -m[2][1];
    const float cosX = std::hypot(m[2][0], m[2][2]);
    const float x = std::atan2(sinX, cosX);
    float y = 0.0f;
    float z = 0.0f;
    if (cosX > 1e-6f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only y + z (or y - z) is defined; z = 0 gives R[0][0] = cos y and
        // R[2][0] = -sin y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::vec3(Degrees(x), Degrees(y), Degrees(z));
}

}  // namespace to

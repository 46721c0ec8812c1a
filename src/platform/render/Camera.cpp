/*
 * Converts between world space and pixels for an orthographic view. The pose comes from the
 * object's position and rotation, and its scale is left out. Rays are parallel: the pixel shifts
 * the origin and never the direction.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Scene.h"

namespace to {

glm::mat4 Camera::View() const {
    const Transform& t = GetTransform();
    glm::mat4 world = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::Projection() const {
    // Size 5 at aspect 9/16 shows 10 units in height and 5.625 in width.
    float h = orthographicSize;
    float w = h * aspect;
    return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
}

void Camera::ScreenPointToRay(glm::vec2 pixel, glm::ivec2 screen, glm::vec3& origin,
                              glm::vec3& direction) const {
    // A screen with no size yet counts as one pixel, which avoids dividing by zero.
    float sx = screen.x > 0 ? static_cast<float>(screen.x) : 1.0f;
    float sy = screen.y > 0 ? static_cast<float>(screen.y) : 1.0f;
    // Pixel 270 of 1080 gives -0.5, halfway from the centre to the left edge; y is flipped because
    // pixels count downwards.
    float ndcX = pixel.x / sx * 2.0f - 1.0f;
    float ndcY = 1.0f - pixel.y / sy * 2.0f;
    const Transform& t = GetTransform();
    glm::quat r = t.Rotation();
    glm::vec3 right = r * glm::vec3(1, 0, 0);
    glm::vec3 up = r * glm::vec3(0, 1, 0);
    // The camera looks down its local -z, as the view matrix does.
    direction = glm::normalize(r * glm::vec3(0, 0, -1));
    origin = t.Position() + right * (ndcX * orthographicSize * aspect) +
             up * (ndcY * orthographicSize) + direction * nearPlane;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::ivec2 screen) const {
    glm::vec4 clip = Projection() * View() * glm::vec4(world, 1.0f);
    glm::vec3 ndc = glm::vec3(clip) / (clip.w != 0.0f ? clip.w : 1.0f);
    // The camera looks down -z, so the depth returned is the negated view z, positive in front.
    glm::vec3 viewPos = glm::vec3(View() * glm::vec4(world, 1.0f));
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(screen.x),
            (1.0f - ndc.y) * 0.5f * static_cast<float>(screen.y), -viewPos.z};
}

Camera* Camera::Main(const Scene& scene) {
    return scene.FindComponentIf<Camera>([](const Camera& c) { return c.main && c.Enabled(); });
}

}  // namespace to

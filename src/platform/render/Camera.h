// The orthographic camera: what part of the world the screen shows, and pointer rays into it.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class Scene;

class Camera final : public Component {
    TO_COMPONENT(Camera)
  public:
    // Half the visible height in world units.
    float orthographicSize = 5.0f;
    float nearPlane = 0.1f;
    float farPlane = 200.0f;
    Color clearColor{0.1f, 0.1f, 0.12f, 1.0f};
    // The main camera is the one the screen, the canvas and pointer rays use.
    bool main = true;

    void Fields(FieldVisitor& f) override {
        // The screen's height in world units is divided by it.
        f.Range("orthographicSize", orthographicSize, 0.001f, 1e6f);
        f("nearPlane", nearPlane);
        f("farPlane", farPlane);
        f("clearColor", clearColor);
        f("main", main);
    }

    // Width over height of the screen it draws to; the app keeps it up to date.
    float Aspect() const { return aspect; }
    void SetAspect(float a) { aspect = a > 0.0f ? a : 1.0f; }

    glm::mat4 View() const;
    glm::mat4 Projection() const;
    // A pixel (origin top left) to a world-space ray: origin on the near plane, unit direction.
    void ScreenPointToRay(glm::vec2 pixel, glm::ivec2 screen, glm::vec3& origin,
                          glm::vec3& direction) const;
    // World point to pixels (origin top left); z is the distance along the view direction.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::ivec2 screen) const;

    // The first enabled, active main camera of the scene, or null.
    static Camera* Main(const Scene& scene);

  private:
    float aspect = 9.0f / 16.0f;
};

}  // namespace to

// The main camera's motion: follows the stack upwards, pans between the menu pages, and sizes
// the orthographic view so that every screen shape shows the same width.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace to {

class MenuPageSwitch;
class Stack;

class CameraMover final : public Component {
    TO_COMPONENT(CameraMover)
  public:
    // Share of the remaining distance covered each frame (so the speed follows the frame rate).
    static constexpr float kEase = 0.1f;
    // One page to the side moves the camera this far along x and z.
    static constexpr float kPageOffset = 10.0f;
    // The aspect (width / height) at which the orthographic size is the scene's own.
    static constexpr float kReferenceAspect = 10.0f * 0.0625f;

    Ref<to::Stack> stack;
    Ref<MenuPageSwitch> pages;
    glm::vec3 target{0.0f};
    glm::vec3 startPan{0.0f};
    float initialSize = 0.0f;

    void Fields(FieldVisitor& f) override;
    void OnStart() override;
    void OnFrame() override;

    void PlayerDied() {}
    // Put back on the stack for a continued round: jump to the height at once.
    void ResetOnStack();
    void SetHeight(float) {}

    // The pan target for a page position (1 is the main page).
    glm::vec3 panToPage() const;
    // The camera's height for the stack's height.
    float heightToTarget() const;
    static float HeightFor(float stackHeight);
};

}  // namespace to

// What the event system tells receivers about the pointer, in screen pixels (origin top left).
#pragma once

#include <glm/glm.hpp>

namespace to {

class SceneObject;

struct PointerEventData {
    glm::vec2 position{0.0f};
    // Pointer movement since the previous event of this press (the press itself counts), so the
    // deltas of one drag add up to the travel from the press to the release.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // The element under the pointer now (the object of the hit image or label), or null.
    SceneObject* hit = nullptr;
    // The object that received the press, or null.
    SceneObject* pressTarget = nullptr;
    // A drag began during this press (no click follows).
    bool dragging = false;
};

}  // namespace to

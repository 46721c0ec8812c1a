#include "menu/Swipe.h"

#include "platform/input/Input.h"

namespace to {

namespace {

// Records a press, or gives the travel start.x - x of a release; false in other frames.
bool Released(const Input& input, glm::vec3& start, float& travel) {
    const glm::vec2 at = input.PointerPosition();
    if (input.PrimaryDown()) {
        start = glm::vec3(at, 0.0f);
        return false;
    }
    if (!input.PrimaryUp()) return false;
    travel = start.x - at.x;
    return true;
}

}  // namespace

bool Swipe::swipeLeft(const Input& input) {
    float travel = 0.0f;
    return Released(input, start, travel) && travel > kTravel;
}

bool Swipe::swipeRight(const Input& input) {
    float travel = 0.0f;
    return Released(input, start, travel) && travel < -kTravel;
}

}  // namespace to

// Two swipe tests on the primary pointer: a press remembers where it began, and the release in a
// later frame tells whether the pointer travelled more than 100 pixels left or right. The menu's
// page switching does not use them; they read the input they are given.
#pragma once

#include <glm/glm.hpp>

namespace to {

class Input;

class Swipe {
  public:
    // Pointer position in pixels at the last press; both tests share it.
    glm::vec3 start{0.0f};

    // Horizontal travel, in pixels, that a release must pass to count as a swipe.
    static constexpr float kTravel = 100.0f;

    bool swipeLeft(const Input& input);
    bool swipeRight(const Input& input);
};

}  // namespace to

// What lies under the pointer beyond the interface: the event system asks it, once a frame and
// only where no interface element covers the world, for the object a pixel shows.
#pragma once

#include <glm/glm.hpp>

namespace to {

class SceneObject;

class WorldPicker {
  public:
    virtual ~WorldPicker() = default;
    // The nearest object at `pixel` (origin top left) on a screen of `screen` pixels that the
    // pointer can reach, or null.
    virtual SceneObject* Pick(glm::vec2 pixel, glm::ivec2 screen) const = 0;
};

}  // namespace to

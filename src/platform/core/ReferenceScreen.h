// The screen an interface is laid out for, in pixels. Canvases without a reference resolution
// of their own take its size, interface elements under no canvas measure against it, and the
// headless backend draws at it. The app provides the game's to the scene; a scene without one
// (built in code, in tests) takes the default, a full-HD portrait screen.
#pragma once

#include <glm/glm.hpp>

namespace to {

struct ReferenceScreen {
    static constexpr glm::ivec2 kDefault{1080, 1920};
    glm::ivec2 size = kDefault;
};

}  // namespace to

// The screen the game's interface is laid out for, in pixels: the reference of its canvases,
// the size of a headless run's frame, the fallback of what measures the screen.
#pragma once

#include <glm/glm.hpp>

namespace to {

inline constexpr glm::ivec2 kPortraitScreen{1080, 1920};

}  // namespace to

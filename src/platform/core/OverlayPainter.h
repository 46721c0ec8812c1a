// Flat drawing on top of everything, in screen pixels (origin top left): used by device-level
// screens that belong to no scene, such as the simulated video ad.
#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "platform/core/Color.h"

namespace to {

class OverlayPainter {
  public:
    virtual ~OverlayPainter() = default;
    virtual void Rect(glm::vec2 min, glm::vec2 max, const Color& color) = 0;
    // Text centred on `center`, `pixelHeight` tall.
    virtual void Text(std::string_view text, glm::vec2 center, float pixelHeight,
                      const Color& color) = 0;
};

}  // namespace to

// Clips what lies below it, drawing and pointer hits alike, to its own rectangle: a window onto
// content that moves under it, without the drag handling of a scroll view.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace to {

class SceneObject;

class RectMask final : public Component {
    TO_COMPONENT(RectMask)
  public:
    // Whether this object clips its descendants: an enabled mask here, or a clipping scroll view.
    static bool Clips(const SceneObject& object);
    // Whether a pixel (origin top left) lies inside every clipping rectangle above `object`,
    // itself included: content outside its window is neither seen nor touched.
    static bool Admits(const SceneObject& object, glm::vec2 pixel);
};

}  // namespace to

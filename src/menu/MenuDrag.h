// Turns the interface's drag events on the menu's drag area into one drag vector in screen
// fractions, locked to the axis the drag's first movement chose.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/DragHandler.h"

namespace to {

class MenuDrag final : public Component, public DragHandler {
    TO_COMPONENT(MenuDrag)
  public:
    enum class DragMode { NONE = 0, HOR = 1, VER = 2 };

    // A drag is in progress and its axis has been decided.
    bool Drag = false;
    // Travel since the axis was decided, in fractions of the screen width (x) and height (y,
    // positive upwards); the other axis is zero. Kept after the drag ends until the next begins.
    glm::vec2 DragVector{0.0f};
    glm::vec2 totalDrag{0.0f};   // travel since the drag began, screen fractions
    glm::vec2 dragOrigin{0.0f};  // totalDrag when the axis was decided
    DragMode dragMode = DragMode::NONE;

    // A drag must travel a fiftieth of the screen width before the interface reports it.
    void OnStart() override;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

  private:
    glm::ivec2 ScreenSize() const;
};

}  // namespace to

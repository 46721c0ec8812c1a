#include "menu/MenuDrag.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "round/PortraitScreen.h"

namespace to {

glm::ivec2 MenuDrag::ScreenSize() const {
    const Input* input = GetScene().Get<Input>();
    const glm::ivec2 size = input ? input->ScreenSize() : kPortraitScreen;
    // A zero-sized screen (a minimised window) must not turn the travel into infinities.
    return glm::max(size, glm::ivec2(1));
}

void MenuDrag::OnStart() {
    if (EventSystem* events = GetScene().Get<EventSystem>())
        events->SetDragThreshold(ScreenSize().x / 50);
}

void MenuDrag::OnBeginDrag(const PointerEventData&) {
    DragVector = glm::vec2(0.0f);
    totalDrag = glm::vec2(0.0f);
}

void MenuDrag::OnDrag(const PointerEventData& data) {
    const glm::vec2 screen(ScreenSize());
    // Pointer pixels grow downwards; the drag vector's y grows upwards, as the list scrolls.
    totalDrag += glm::vec2(data.delta.x / screen.x, -data.delta.y / screen.y);
    if (dragMode == DragMode::NONE) {
        // The first movement only picks the axis; counting it would make the pages jump by
        // the drag threshold.
        Drag = true;
        dragOrigin = totalDrag;
        dragMode = std::abs(totalDrag.x) > std::abs(totalDrag.y) ? DragMode::HOR : DragMode::VER;
        return;
    }
    const glm::vec2 v = totalDrag - dragOrigin;
    DragVector = dragMode == DragMode::HOR ? glm::vec2(v.x, 0.0f) : glm::vec2(0.0f, v.y);
}

void MenuDrag::OnEndDrag(const PointerEventData&) {
    dragMode = DragMode::NONE;
    Drag = false;
}

}  // namespace to

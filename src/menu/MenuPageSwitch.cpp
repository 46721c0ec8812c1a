#include "menu/MenuPageSwitch.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "menu/MenuDrag.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "round/MenuController.h"

namespace to {

void MenuPageSwitch::Fields(FieldVisitor& f) {
    f("drag", drag);
}

void MenuPageSwitch::OnCreate() {
    // Only from the main menu, as a drag: never from under a panel or during a round.
    On("MoveLeft", [this] {
        if (mc && mc->IsInMainMenu()) MoveLeft();
    });
    On("MoveRight", [this] {
        if (mc && mc->IsInMainMenu()) MoveRight();
    });
    // The store view's way to what coins buy: it closes and the skins come in.
    On("ShowSkins", [this] {
        if (!mc || !mc->IsInMainMenu()) return;
        mc->HideStore();
        pageNum = kSkinPage;
    });
}

void MenuPageSwitch::OnStart() {
    rt = Ref<RectTransform>(Object().GetComponent<RectTransform>());
    mc = Ref<MenuController>(Object().GetComponentInParent<MenuController>());
    // Scene faults: the pages then stay where they are instead of failing later.
    if (!rt) LogError("MenuPageSwitch on '%s' needs a RectTransform", Object().Name().c_str());
    if (!mc)
        LogError("MenuPageSwitch on '%s' has no MenuController on it or above it",
                 Object().Name().c_str());
}

void MenuPageSwitch::OnFrame() {
    if (!rt) return;
    const float width = rt->RectWidth();
    // With a width of 1000 and page 1 as reference, page 2 rests at 1000 and page 0 at -1000.
    const float rest = width * static_cast<float>(pageNum - referencePageNum);
    Transform& container = rt->GetTransform();
    if (drag && drag->Drag && mc && mc->IsInMainMenu()) {
        dragged = true;
        const float x = drag->DragVector.x;
        float resistance = 1.0f;
        // Dragging by -0.3 on page 0 moves the container 60 units instead of 300.
        if ((pageNum == 0 && x < 0.0f) || (pageNum == lastPageNum && x > 0.0f))
            resistance = kRubberBand;
        container.SetLocalPosition(glm::vec3(rest + x * kDragScale / resistance, 0.0f, 0.0f));
    } else if (dragged) {
        // The drag has ended, or the menu left the main menu under it: decide the page once.
        dragged = false;
        // DragVector outlives the drag, so the release travel can still be read here. A vertical
        // drag leaves x at 0 and switches nothing.
        const float x = drag ? drag->DragVector.x : 0.0f;
        if (x < -kSwitchTravel)
            MoveLeft();
        else if (x > kSwitchTravel)
            MoveRight();
    } else {
        const glm::vec3 from = container.LocalPosition();
        container.SetLocalPosition(glm::mix(from, glm::vec3(rest, 0.0f, 0.0f), kEase));
    }
}

// Maps by hand because the enum values differ from the page numbers: CHARACTER is 1 but sits at
// page 2.
MenuPageSwitch::Pages MenuPageSwitch::Page() const {
    if (pageNum == 2) return Pages::CHARACTER;
    if (pageNum == 1) return Pages::MAIN;
    return Pages::OPTIONS;
}

float MenuPageSwitch::PagePosition() const {
    const float page = static_cast<float>(pageNum);
    if (!dragged || !drag) return page;
    return page + std::clamp(drag->DragVector.x, -1.0f, 1.0f);
}

void MenuPageSwitch::MoveLeft() {
    pageNum = std::clamp(pageNum - 1, 0, lastPageNum);
}

void MenuPageSwitch::MoveRight() {
    pageNum = std::clamp(pageNum + 1, 0, lastPageNum);
}

}  // namespace to

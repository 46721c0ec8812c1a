// The menu's three pages side by side: moves the page container under a horizontal drag, with a
// rubber band at the outer pages, and switches one page on a release past a fifth of the screen.
// The page hints are buttons that send it "MoveLeft" or "MoveRight" (the way the pages move);
// the store view's button sends "ShowSkins".
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace to {

class MenuController;
class MenuDrag;
class RectTransform;

class MenuPageSwitch final : public Component {
    TO_COMPONENT(MenuPageSwitch)
  public:
    enum class Pages { MAIN = 0, CHARACTER = 1, OPTIONS = 2 };

    // Release travel, in screen widths, that a drag must pass to move one page.
    static constexpr float kSwitchTravel = 0.2f;
    // Canvas units the container moves per screen width of drag.
    static constexpr float kDragScale = 1000.0f;
    // Past the outer pages the container follows the finger this many times slower.
    static constexpr float kRubberBand = 5.0f;
    // Share of the remaining distance the resting container covers each frame.
    static constexpr float kEase = 0.2f;

    Ref<MenuDrag> drag;
    Ref<RectTransform> rt;  // the page container, on this object
    Ref<MenuController> mc;
    bool dragged = false;  // the container is following a drag
    // Page numbers are positional: 0 OPTIONS, 1 MAIN, 2 CHARACTER.
    int pageNum = 1;
    int referencePageNum = 1;  // the page at which the container's offset is 0
    int lastPageNum = 2;
    static constexpr int kSkinPage = 2;  // the CHARACTER page

    void Fields(FieldVisitor& f) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Pages Page() const;
    // The page number, plus the running drag's travel (at most one page either way); read by
    // the camera to pan along.
    float PagePosition() const;
    void MoveLeft();
    void MoveRight();
};

}  // namespace to

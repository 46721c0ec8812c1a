// A horizontal scroll list of previews that comes to rest on whole cells and selects the
// preview in the cell at the snap point.
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/DragHandler.h"

namespace to {

class CharacterPreview;
class GridLayout;
class RectTransform;
class ScrollView;

class Snap final : public Component, public DragHandler {
    TO_COMPONENT(Snap)
  public:
    // Below this speed (canvas units a second) a released list snaps.
    static constexpr float kSnapSpeed = 300.0f;
    static constexpr float kEase = 0.2f;

    Ref<ScrollView> scrollRect;
    Ref<GridLayout> grid;
    bool drag = false;
    Ref<RectTransform> content;
    Ref<CharacterPreview> snapSelect;

    void Fields(FieldVisitor& f) override;
    void OnStart() override;
    void OnFrame() override;

    void OnBeginDrag(const PointerEventData&) override { drag = true; }
    void OnEndDrag(const PointerEventData&) override { drag = false; }

  private:
    void SelectAt(int index);
};

}  // namespace to

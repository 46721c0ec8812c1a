// The rectangle of an interface element, laid out from its parent's rectangle by anchors, pivot,
// anchored position and size delta; it sits beside the object's Transform.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiRect.h"

namespace to {

class Canvas;

// Layout rules (all sizes in canvas units):
//  - the anchors pick a region of the parent's rectangle, in fractions of it ((0, 0) bottom left,
//    (1, 1) top right); equal anchors pick a point;
//  - the element's size is the anchor region's size plus sizeDelta;
//  - the pivot, in fractions of the element's own size, sits at the point of the anchor region
//    chosen by the pivot, moved by anchoredPosition.
// The parent rectangle is the parent object's RectTransform, else the whole canvas when the
// parent carries the Canvas, else the canvas found above (or the scene's ReferenceScreen).
// The object's Transform is kept in step: its local x, y are the pivot relative to the parent's
// pivot (z is left alone), so the renderer can draw through the transform chain and the game can
// move an element by its local position too (a changed local position is taken over as a changed
// anchored position). Rotation and scale of the Transform are drawn but not used for layout or
// hit tests.
class RectTransform final : public Component {
    TO_COMPONENT(RectTransform)
  public:
    void Fields(FieldVisitor& f) override {
        f("anchorMin", anchorMin);
        f("anchorMax", anchorMax);
        f("pivot", pivot);
        f("anchoredPosition", anchoredPosition);
        f("sizeDelta", sizeDelta);
    }

    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    glm::vec2 Pivot() const { return pivot; }
    glm::vec2 AnchoredPosition() const;
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    // Sets sizeDelta so that the element has this size under its current parent.
    void SetSize(glm::vec2 size);

    // The laid-out rectangle in canvas units; recomputed only when something it depends on
    // changed (own fields, local position, parent rectangle, screen size).
    const UiRect& Rect() const;
    float RectWidth() const { return Rect().width; }
    float RectHeight() const { return Rect().height; }
    // The pivot's position in canvas space.
    glm::vec2 PivotPosition() const;
    // The rectangle in screen pixels, origin top left.
    UiRect ScreenRect() const;
    // The canvas this element belongs to, or null.
    Canvas* GetCanvas() const;
    // Bumped whenever Rect() changes; drivers and the renderer compare it with the last seen.
    unsigned Version() const;

    void OnCreate() override;

  private:
    void Changed();
    void Validate() const;

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    mutable glm::vec2 anchoredPosition{0.0f};  // a moved transform updates it on read
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Layout cache, filled by Validate from what it was computed from.
    mutable UiRect rect;
    mutable glm::vec2 pivotPosition{0.0f};
    mutable glm::vec2 anchorReference{0.0f};  // the pivot's local x, y at anchoredPosition 0
    mutable glm::vec2 writtenLocal{0.0f};     // the local x, y this component last wrote
    mutable bool hasWritten = false;
    mutable Ref<Canvas> canvas;
    mutable unsigned fieldsVersion = 1;
    mutable unsigned seenFieldsVersion = 0;
    mutable unsigned layoutVersion = 1;
    mutable const void* seenParentSource = nullptr;
    mutable unsigned seenParentVersion = 0;
};

}  // namespace to

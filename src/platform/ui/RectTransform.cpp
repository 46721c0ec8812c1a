#include "platform/ui/RectTransform.h"

#include "platform/core/ReferenceScreen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace to {

namespace {

// Stands in for a canvas when an element has none above it (built in code, not yet attached).
glm::vec2 DetachedSize(const Scene& scene) {
    const ReferenceScreen* reference = scene.Get<ReferenceScreen>();
    return glm::vec2(reference ? reference->size : ReferenceScreen::kDefault);
}

}  // namespace

void RectTransform::OnCreate() {
    Changed();
}

void RectTransform::Changed() {
    ++fieldsVersion;
}

void RectTransform::Validate() const {
    // Where the parent rectangle comes from, and its version, decide whether the cache holds.
    UiRect parent{};
    glm::vec2 parentPivot{0.0f};
    const void* source = nullptr;
    unsigned parentVersion = 0;
    Canvas* found = nullptr;

    if (Canvas* own = Object().GetComponent<Canvas>()) {
        // The canvas object's rectangle is the whole screen whatever its fields say, and its
        // transform belongs to the canvas's placement in the world.
        glm::vec2 size = own->Size();
        unsigned v = own->Version();
        if (canvas.Get() != own || v != seenParentVersion || seenParentSource != own) {
            UiRect r{0.0f, 0.0f, size.x, size.y};
            if (!(r == rect)) ++layoutVersion;
            rect = r;
            pivotPosition = size * 0.5f;
            canvas = Ref<Canvas>(own);
            seenParentSource = own;
            seenParentVersion = v;
        }
        return;
    }

    const SceneObject* parentObject = Object().Parent();
    const RectTransform* parentRect =
        parentObject ? parentObject->GetComponent<RectTransform>() : nullptr;
    if (parentRect) {
        parentRect->Validate();
        parent = parentRect->rect;
        parentPivot = parentRect->pivotPosition;
        source = parentRect;
        parentVersion = parentRect->layoutVersion;
        found = parentRect->canvas.Get();
    } else if (Canvas* c = parentObject ? Canvas::Of(*parentObject) : nullptr) {
        glm::vec2 size = c->Size();
        parent = {0.0f, 0.0f, size.x, size.y};
        parentPivot = size * 0.5f;
        source = c;
        parentVersion = c->Version();
        found = c;
    } else {
        const glm::vec2 detached = DetachedSize(GetScene());
        parent = {0.0f, 0.0f, detached.x, detached.y};
        parentPivot = detached * 0.5f;
    }

    const glm::vec3 local = GetTransform().LocalPosition();
    const bool moved = hasWritten && (local.x != writtenLocal.x || local.y != writtenLocal.y);
    const bool reparented = source != seenParentSource;
    if (!moved && !reparented && parentVersion == seenParentVersion &&
        fieldsVersion == seenFieldsVersion && canvas.Get() == found && hasWritten)
        return;

    const glm::vec2 span = parent.Size();
    const glm::vec2 low = parent.Min() + anchorMin * span;
    const glm::vec2 high = parent.Min() + anchorMax * span;
    const glm::vec2 reference = low + (high - low) * pivot;
    const glm::vec2 newReference = reference - parentPivot;
    if (moved) {
        // Someone moved the transform: that is a move of the anchored position, measured against
        // the layout it was made under (a new parent's when it came with a change of parent, as
        // a reparenting that keeps the world position does).
        anchoredPosition = glm::vec2(local) - (reparented ? newReference : anchorReference);
        ++fieldsVersion;
    }
    seenParentSource = source;
    seenParentVersion = parentVersion;
    seenFieldsVersion = fieldsVersion;
    canvas = Ref<Canvas>(found);

    const glm::vec2 size = (high - low) + sizeDelta;
    const glm::vec2 pivotAt = reference + anchoredPosition;
    const UiRect r{pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
    if (!(r == rect) || pivotAt != pivotPosition) ++layoutVersion;
    rect = r;
    pivotPosition = pivotAt;
    anchorReference = newReference;

    glm::vec2 target = anchorReference + anchoredPosition;
    if (local.x != target.x || local.y != target.y)
        GetTransform().SetLocalPosition({target.x, target.y, local.z});
    writtenLocal = target;
    hasWritten = true;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Validate();
    return anchoredPosition;
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    SetAnchors(v, anchorMax);
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    SetAnchors(anchorMin, v);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Validate();
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    Changed();
    Validate();
}

void RectTransform::SetPivot(glm::vec2 v) {
    Validate();
    if (v == pivot) return;
    pivot = v;
    Changed();
    Validate();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    // Validate first so that a pending move of the transform is not taken over afterwards.
    Validate();
    if (v == anchoredPosition) return;
    anchoredPosition = v;
    Changed();
    Validate();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    Validate();
    if (v == sizeDelta) return;
    sizeDelta = v;
    Changed();
    Validate();
}

void RectTransform::SetSize(glm::vec2 size) {
    Validate();
    SetSizeDelta(size - (rect.Size() - sizeDelta));
}

const UiRect& RectTransform::Rect() const {
    Validate();
    return rect;
}

glm::vec2 RectTransform::PivotPosition() const {
    Validate();
    return pivotPosition;
}

UiRect RectTransform::ScreenRect() const {
    Validate();
    const Canvas* c = canvas.Get();
    if (!c) {
        const float height = DetachedSize(GetScene()).y;
        return {rect.x, height - rect.y - rect.height, rect.width, rect.height};
    }
    float s = c->ScaleFactor();
    glm::vec2 topLeft = c->CanvasToPixel({rect.x, rect.y + rect.height});
    return {topLeft.x, topLeft.y, rect.width * s, rect.height * s};
}

Canvas* RectTransform::GetCanvas() const {
    Validate();
    return canvas.Get();
}

unsigned RectTransform::Version() const {
    Validate();
    return layoutVersion;
}

}  // namespace to

/*
 * Decides whether a pixel shows through the clipping rectangles around an object, walking from it
 * up through its parents and stopping at the first one that excludes the pixel.
 */
#include "platform/ui/RectMask.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace to {

bool RectMask::Clips(const SceneObject& object) {
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) return true;
    const auto* scroll = object.GetComponent<ScrollView>();
    return scroll && scroll->Enabled() && scroll->clip;
}

bool RectMask::Admits(const SceneObject& object, glm::vec2 pixel) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (!Clips(*o)) continue;
        const auto* rect = o->GetComponent<RectTransform>();
        // A clipping object without a RectTransform restricts nothing.
        if (rect && !rect->ScreenRect().Contains(pixel)) return false;
    }
    return true;
}

}  // namespace to

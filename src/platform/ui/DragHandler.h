// Implemented by components that follow drags; a drag goes to the nearest object, from the
// pressed element up, that carries one, and to every such component on that object.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace to {

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    // Once the pointer has moved the drag threshold away from the press; OnDrag follows at once
    // with the same data.
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    // On release, after a last OnDrag for any movement in the release frame.
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace to

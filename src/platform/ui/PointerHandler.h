// Implemented by components that want pointer events from the interface; the event system
// finds them on the hit element or its nearest ancestor that has one.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace to {

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    // To the object that got the press, wherever the pointer is released.
    virtual void OnPointerUp(const PointerEventData&) {}
    // Release over the object that got the press, with no drag in between.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

}  // namespace to

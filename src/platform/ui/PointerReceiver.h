// Implemented by components that react to the pointer over their object in the world (its
// collider): the event system routes the pointer to them with the same rules as to interface
// elements, whenever no element covers the world at the pointer.
#pragma once

namespace to {

class PointerReceiver {
  public:
    virtual ~PointerReceiver() = default;
    // The pointer started or stopped being over this object.
    virtual void OnPointerEnter() = 0;
    virtual void OnPointerExit() = 0;
    // The primary button went down over this object.
    virtual void OnPointerDown() = 0;
    // The press that began on this object ended, wherever the pointer is now.
    virtual void OnPointerUp() = 0;
    // The press that began on this object ended over this object with no drag between: a click.
    virtual void OnPointerUpAsButton() = 0;
};

}  // namespace to

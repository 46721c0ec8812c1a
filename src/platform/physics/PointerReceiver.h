// Implemented by components that react to the pointer over their object's collider; the
// PointerEvents system calls every such component of the object the pointer ray hits.
#pragma once

namespace to {

class PointerReceiver {
  public:
    virtual ~PointerReceiver() = default;
    // The pointer ray started or stopped hitting this object.
    virtual void OnPointerEnter() = 0;
    virtual void OnPointerExit() = 0;
    // The primary button went down over this object.
    virtual void OnPointerDown() = 0;
    // The press that began on this object ended, wherever the pointer is now.
    virtual void OnPointerUp() = 0;
    // The press that began on this object ended over this object: a click.
    virtual void OnPointerUpAsButton() = 0;
};

}  // namespace to

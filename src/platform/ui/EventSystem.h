// Routes the primary pointer, once per frame after physics and before the components' OnFrame,
// to interface elements or to objects in the world, through one hit test and one set of press,
// release and click rules. The app adds it to the scene as a system and provides it as a
// service (scene.Get<EventSystem>()).
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace to {

class Canvas;
class Component;
class PointerReceiver;
class Scene;
class SceneObject;
class WorldPicker;

// Hit testing: an element is an Image or a Text with raycastTarget, enabled, on an active object
// with a RectTransform, whose screen rectangle holds the pointer (and, below a clipping
// ScrollView or a RectMask, whose rectangle holds it too). Among elements the one drawn last wins:
// canvases by sort order (then creation order), inside a canvas later siblings and children over
// earlier ones and over their parent. Where no element covers the world (nothing is hit, or only
// a backdrop), the world picker names the object in the world under the pointer.
//
// Routing:
//  - enter and exit go to the nearest object, from the hit element up, with a PointerHandler,
//    and to the world object under the pointer (its PointerReceivers);
//  - a press goes to both of those (OnPointerDown), and the press's drag target is the nearest
//    object from the hit element up with a DragHandler;
//  - once the pointer is `DragThreshold()` pixels or more from the press position, the drag
//    target gets OnBeginDrag and OnDrag, then OnDrag whenever the pointer moves, and OnEndDrag
//    on release;
//  - on release each press target gets OnPointerUp, then a click (OnPointerClick,
//    OnPointerUpAsButton) if no drag began and the release is over it.
// Events go to every enabled handler component on the target object that is active.
class EventSystem final : public SceneSystem {
  public:
    const char* SystemName() const override { return "EventSystem"; }
    explicit EventSystem(Scene& scene);

    void AfterPhysics() override;

    // What lies beyond the interface (null: nothing); it must outlive the system.
    void SetWorldPicker(const WorldPicker* worldPicker) { picker = worldPicker; }

    // Pixels the pointer must travel from the press before a drag begins (at least 0).
    int DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(int pixels) { dragThreshold = pixels < 0 ? 0 : pixels; }

    // Whether the pointer is over an interface element now (a live hit test at the current
    // pointer position; false without a pointer). A backdrop on top counts as no element. The
    // routing asks the same of its hit, so the world under the interface hears nothing.
    bool IsPointerOverInterface() const;
    // The element at a pixel position, or null.
    SceneObject* Raycast(glm::vec2 pixel) const;

    // State of the current press, for inspection.
    bool Pressing() const { return pressing; }
    bool DragActive() const { return dragging; }
    SceneObject* PressTarget() const { return pressTarget.Get(); }
    SceneObject* DragTarget() const { return dragTarget.Get(); }
    SceneObject* Hovered() const { return hoverTarget.Get(); }
    // The world object under the pointer, and the one a held press began on.
    SceneObject* WorldHovered() const { return worldHover.Get(); }
    SceneObject* WorldPressed() const { return worldPress.Get(); }

  private:
    struct Clip {
        bool on = false;
        UiRect rect;  // pixels
    };
    void HitObject(const SceneObject& object, glm::vec2 pixel, Clip clip, SceneObject*& best) const;
    template <class Handler>
    SceneObject* HandlerAbove(SceneObject* hit) const;
    // Every enabled `Handler` on `target` hears `hook` with this frame's event; a throw is
    // logged with `hookName` and the rest still hear.
    template <class Handler>
    void Send(SceneObject* target, void (Handler::*hook)(const PointerEventData&),
              const char* hookName);
    void FillEvent(glm::vec2 position, SceneObject* hit);
    // Whether the element hit keeps the pointer from the world.
    static bool CoversWorld(const SceneObject* hit);
    void Notify(const Ref<SceneObject>& target, void (PointerReceiver::*call)(), const char* what);
    void Release(glm::vec2 position, SceneObject* hit, const Ref<SceneObject>& world);

    Scene* scene;
    int dragThreshold = 10;
    bool pressing = false;
    bool dragging = false;
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> dragTarget;
    Ref<SceneObject> hoverTarget;
    const WorldPicker* picker = nullptr;
    Ref<SceneObject> worldHover;
    Ref<SceneObject> worldPress;
    glm::vec2 lastEventPosition{0.0f};
    PointerEventData event;
    // Reused every frame so that steady operation does not allocate.
    mutable std::vector<Canvas*> canvases;
    std::vector<Component*> receivers;
};

}  // namespace to

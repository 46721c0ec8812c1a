/*
 * Turns the pointer's position and primary button into calls on the PointerReceiver components of
 * the object it hits. AfterPhysics picks once and uses that one hit for hover, press and release
 * alike. The hovered and pressed objects are kept between calls as Refs, which Notify resolves
 * anew for each component.
 */
#include "platform/physics/PointerEvents.h"

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectMask.h"

namespace to {

SceneObject* PointerEvents::Pick() const {
    const Input* input = scene.Get<Input>();
    const PhysicsWorld* world = scene.Get<PhysicsWorld>();
    const Camera* camera = Camera::Main(scene);
    if (!input || !world || !camera || !input->PointerPresent()) return nullptr;
    glm::vec3 origin, direction;
    camera->ScreenPointToRay(input->PointerPosition(), input->ScreenSize(), origin, direction);
    RaycastHit hit;
    const float reach = camera->farPlane - camera->nearPlane;
    if (!world->Raycast(origin, direction, reach, layerMask, hit)) return nullptr;
    // A collider inside an interface window is only there where the window shows it.
    SceneObject& object = hit.collider->Object();
    // A hit the mask refuses ends the pick: colliders farther along the ray are not tried, so the
    // pointer is over nothing.
    return RectMask::Admits(object, input->PointerPosition()) ? &object : nullptr;
}

void PointerEvents::AfterPhysics() {
    const Input* input = scene.Get<Input>();
    Ref<SceneObject> hit(Pick());

    if (hovered.Get() != hit.Get()) {
        Ref<SceneObject> left = hovered;
        // Stored before the calls, so a receiver that asks Hovered() gets the new object, even
        // during the exit.
        hovered = hit;
        Notify(left, &PointerReceiver::OnPointerExit, "OnPointerExit");
        Notify(hit, &PointerReceiver::OnPointerEnter, "OnPointerEnter");
    }
    if (!input) return;
    if (input->PrimaryDown() && hit) {
        pressed = hit;
        Notify(hit, &PointerReceiver::OnPointerDown, "OnPointerDown");
    }
    if (input->PrimaryUp() && pressed) {
        Ref<SceneObject> released = pressed;
        // Cleared before the calls, so Pressed() is null inside them. A button that goes down and
        // up within one call over the same object yields down, up, then the click.
        pressed.Reset();
        Notify(released, &PointerReceiver::OnPointerUp, "OnPointerUp");
        if (released && released == hit)
            Notify(released, &PointerReceiver::OnPointerUpAsButton, "OnPointerUpAsButton");
    }
}

void PointerEvents::Notify(const Ref<SceneObject>& target, void (PointerReceiver::*call)(),
                           const char* what) {
    // A receiver may add components, destroy its object or end the press; re-check each time.
    for (size_t i = 0;; ++i) {
        SceneObject* o = target.Get();
        if (!o || i >= o->Components().size()) return;
        Component* c = o->Components()[i].get();
        auto* receiver = dynamic_cast<PointerReceiver*>(c);
        if (!receiver || !c->IsActiveAndEnabled()) continue;
        Guard(*c, what, [&] { (receiver->*call)(); });
    }
}

}  // namespace to

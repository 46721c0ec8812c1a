/*
 * Finds the object under a pixel by casting the main camera's ray into the physics world, filtered
 * by layerMask; without a world, a camera or a hit the result is null.
 */
#include "platform/physics/ColliderPicker.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectMask.h"

namespace to {

SceneObject* ColliderPicker::Pick(glm::vec2 pixel, glm::ivec2 screen) const {
    const PhysicsWorld* world = scene.Get<PhysicsWorld>();
    const Camera* camera = Camera::Main(scene);
    if (!world || !camera) return nullptr;
    glm::vec3 origin, direction;
    camera->ScreenPointToRay(pixel, screen, origin, direction);
    RaycastHit hit;
    const float reach = camera->farPlane - camera->nearPlane;
    if (!world->Raycast(origin, direction, reach, layerMask, hit)) return nullptr;
    // A collider inside an interface window is only there where the window shows it.
    SceneObject& object = hit.collider->Object();
    // A hit the mask hides ends the pick with null; nothing behind it is tried.
    return RectMask::Admits(object, pixel) ? &object : nullptr;
}

}  // namespace to

/*
 * Keeps a box registered with the scene's PhysicsWorld while the component lives, and computes its
 * world box on demand. The setters mark two caches stale: the Bullet shape, which the world
 * refreshes at its next sync, and the world box, which WorldBox recomputes at its next call.
 */
#include "platform/physics/BoxCollider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace to {

BoxCollider::BoxCollider() = default;

BoxCollider::~BoxCollider() {
    // Remove sets world to null, as does the world's own destructor, so this does nothing after
    // OnDestroy or once the world is gone.
    if (world) world->Remove(*this);
}

void BoxCollider::SetSize(const glm::vec3& s) {
    size = s;
    shapeDirty = true;
    boxVersion = 0;
}

void BoxCollider::SetCenter(const glm::vec3& c) {
    center = c;
    shapeDirty = true;
    boxVersion = 0;
}

const OrientedBox& BoxCollider::WorldBox() const {
    const Transform& t = GetTransform();
    if (boxVersion != t.Version()) {
        box.centre = t.TransformPoint(center);
        box.rotation = t.Rotation();
        // A mirrored scale must not give negative extents: scale -2 with size 3 gives a half
        // extent of 3.
        box.halfExtents = glm::abs(t.LossyScale() * size) * 0.5f;
        boxVersion = t.Version();
    }
    return box;
}

RigidBody* BoxCollider::AttachedRigidBody() const {
    RigidBody* rb = body.Get();
    return rb && rb->IsActiveAndEnabled() ? rb : nullptr;
}

void BoxCollider::OnCreate() {
    if (RigidBody* rb = Object().GetComponent<RigidBody>()) body = Ref<RigidBody>(rb);
    world = GetScene().Get<PhysicsWorld>();
    if (world) world->Add(*this);
}

void BoxCollider::OnDestroy() {
    if (world) world->Remove(*this);
}

}  // namespace to

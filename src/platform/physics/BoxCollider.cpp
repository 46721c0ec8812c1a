/*
 * Registers a box with the physics world from OnCreate to OnDestroy and works out its world box on
 * demand. The setters mark the shape dirty and drop the cached box; ResetForReuse puts the
 * collider back to its defaults but keeps its Bullet allocations.
 */
#include "platform/physics/BoxCollider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <memory>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace to {

BoxCollider::BoxCollider() = default;

BoxCollider::~BoxCollider() {
    // `world` stays set after OnDestroy, so Remove can be called again for a collider already
    // taken out.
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
    // The transform's version does not cover size and centre, which is why their setters zero
    // boxVersion.
    if (boxVersion != t.Version()) {
        box.centre = t.TransformPoint(center);
        box.rotation = t.Rotation();
        // A mirroring scale still needs positive extents: scale (-2, 1, 1) on a unit size gives
        // (1, 0.5, 0.5).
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

bool BoxCollider::ResetForReuse() {
    if (world) world->Remove(*this);
    // Out of every Bullet world now: the shape and the object are built again where they are, as
    // the physics world makes them, so the next collider has new ones without an allocation.
    if (shape) {
        std::destroy_at(shape.get());
        ::new (static_cast<void*>(shape.get())) btBoxShape(btVector3(1, 1, 1));
        // A newly built shape starts with Bullet's default margin, so it is cleared again.
        shape->setMargin(0.0f);
    }
    if (fixedObject) {
        std::destroy_at(fixedObject.get());
        ::new (static_cast<void*>(fixedObject.get())) btCollisionObject();
    }
    isTrigger = false;
    size = glm::vec3(1.0f);
    center = glm::vec3(0.0f);
    body.Reset();
    mode = Mode::Off;
    inBody = nullptr;
    shapeDirty = true;
    seenVersion = 0;
    box = OrientedBox();
    boxVersion = 0;
    return true;
}

}  // namespace to

// A box-shaped collider that follows its object's transform, rotation and scale included. On an
// object with a rigid body it shapes that body; otherwise it is a fixed obstacle that code moves.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/physics/OrientedBox.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

class btBoxShape;
class btCollisionObject;

namespace to {

class PhysicsWorld;
class RigidBody;

class BoxCollider final : public Component {
    TO_COMPONENT(BoxCollider)
  public:
    BoxCollider();
    ~BoxCollider() override;

    void Fields(FieldVisitor& f) override {
        f("size", size);
        f("center", center);
        f("isTrigger", isTrigger);
    }

    // Seen by overlap and ray queries, and so by the pointer, but never part of the simulation:
    // nothing collides with it, and moving it costs the physics nothing.
    bool isTrigger = false;

    // Edge lengths and the box centre in the object's local units, before its scale.
    const glm::vec3& Size() const { return size; }
    const glm::vec3& Center() const { return center; }
    void SetSize(const glm::vec3& s);
    void SetCenter(const glm::vec3& c);

    // Where the box is in the world now, from the object's current transform.
    const OrientedBox& WorldBox() const;
    // The rigid body this collider shapes, or null when it is a fixed obstacle.
    RigidBody* AttachedRigidBody() const;

    void OnCreate() override;
    void OnDestroy() override;
    bool ResetForReuse() override;

  private:
    friend class PhysicsWorld;
    friend class RigidBody;
    enum class Mode { Off, Fixed, InBody };

    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};

    PhysicsWorld* world = nullptr;
    Ref<RigidBody> body;  // the rigid body on the same object, if any
    // What the Bullet world holds of this collider now, and for which body.
    Mode mode = Mode::Off;
    RigidBody* inBody = nullptr;
    bool shapeDirty = true;
    unsigned seenVersion = 0;  // transform version the Bullet object was last placed at
    std::unique_ptr<btBoxShape> shape;
    std::unique_ptr<btCollisionObject> fixedObject;

    mutable OrientedBox box;
    mutable unsigned boxVersion = 0;  // 0: recompute
};

}  // namespace to

// A simulated body: the box colliders on its own object (not its children's) give its shape, the
// physics world moves it and writes its pose back to the transform. Code that moves the transform
// puts the body there, keeping its velocity; shape changes take effect at the next step.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

class btCompoundShape;
class btRigidBody;

namespace to {

class PhysicsWorld;

// How AddForce reads its vector: VelocityChange adds it to the velocity as it is, whatever the
// mass; Impulse divides it by the mass first.
enum class ForceMode { VelocityChange, Impulse };

class RigidBody final : public Component {
    TO_COMPONENT(RigidBody)
  public:
    // Constraint flags; frozen axes are world axes.
    static constexpr uint32_t kFreezePositionX = 1u << 0;
    static constexpr uint32_t kFreezePositionY = 1u << 1;
    static constexpr uint32_t kFreezePositionZ = 1u << 2;
    static constexpr uint32_t kFreezeRotationX = 1u << 3;
    static constexpr uint32_t kFreezeRotationY = 1u << 4;
    static constexpr uint32_t kFreezeRotationZ = 1u << 5;
    static constexpr uint32_t kFreezePosition = 7u;
    static constexpr uint32_t kFreezeRotation = 7u << 3;
    static constexpr uint32_t kFreezeAll = kFreezePosition | kFreezeRotation;

    RigidBody();
    ~RigidBody() override;

    void Fields(FieldVisitor& f) override {
        f("mass", mass);
        f("useGravity", useGravity);
        f("isKinematic", isKinematic);
        f("freezePositionX", freeze[0]);
        f("freezePositionY", freeze[1]);
        f("freezePositionZ", freeze[2]);
        f("freezeRotationX", freeze[3]);
        f("freezeRotationY", freeze[4]);
        f("freezeRotationZ", freeze[5]);
    }

    // In kilograms; values that are not positive count as 1.
    float Mass() const { return mass; }
    void SetMass(float kilograms);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool on);
    // A kinematic body is moved only by code and pushes dynamic bodies without being pushed.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool on);

    uint32_t Constraints() const;
    // Velocities along frozen axes are dropped at once.
    void SetConstraints(uint32_t flags);
    void FreezeAll() { SetConstraints(kFreezeAll); }
    void ClearConstraints() { SetConstraints(0); }

    // World space, units per second and radians per second.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);

    // Instant changes of velocity. At a world point the same change also turns the body:
    // the impulse mass × change (VelocityChange) or the force itself (Impulse) acts at the
    // point, so the spin is the inverse inertia times (point − centre of mass) × impulse.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::VelocityChange);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::VelocityChange);

    // The centre of mass in world space: the volume-weighted centre of the enabled colliders.
    glm::vec3 WorldCenterOfMass() const;

    void OnCreate() override;
    void OnDestroy() override;
    bool ResetForReuse() override;

  private:
    friend class PhysicsWorld;
    // From the enabled colliders on the object, their mass shared by volume.
    struct MassProperties {
        glm::vec3 centre{0.0f};   // object-local, before scale
        glm::vec3 inertia{0.0f};  // principal moments about the centre, in the body's axes
        float smallestHalfExtent = 0.0f;
    };
    MassProperties ComputeMassProperties() const;
    void ApplyFactors();
    void ApplyGravity();
    glm::vec3 LinearFactor() const;
    glm::vec3 AngularFactor() const;
    glm::vec3 ImpulseOf(const glm::vec3& force, ForceMode mode) const;
    void SetUpBody();

    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freeze[6] = {};

    PhysicsWorld* world = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    bool shapeDirty = true;
    bool configDirty = false;  // kinematic or mass changed: re-enter the Bullet world
    unsigned seenVersion = 0;  // transform version the body was last placed at or wrote
    glm::vec3 shapeScale{1.0f};
    glm::vec3 localCenterOfMass{0.0f};  // object-local, before scale
};

}  // namespace to

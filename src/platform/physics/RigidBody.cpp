/*
 * Holds one Bullet body with its mass, gravity, constraint and velocity settings. Velocity,
 * gravity and constraint changes reach Bullet at once, while a new mass or kinematic state only
 * sets configDirty and waits for PhysicsWorld to rebuild the body at its next sync.
 * ComputeMassProperties derives centre and inertia from the object's colliders, both for that
 * rebuild and for off-centre pushes here. The Bullet body exists from construction on, so the
 * setters work before any world is joined.
 */
#include "platform/physics/RigidBody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

bool ValidMass(float m) {
    return std::isfinite(m) && m > 0.0f;
}

}  // namespace

// No motion state is given, since PhysicsWorld copies poses in and out itself. The false argument
// leaves out the compound's dynamic AABB tree.
RigidBody::RigidBody() : compound(std::make_unique<btCompoundShape>(false)) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound.get());
    body = std::make_unique<btRigidBody>(info);
    SetUpBody();
}

void RigidBody::SetUpBody() {
    // Gravity is ours to switch per body; the Bullet world must not overwrite it on insertion.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setUserPointer(this);
}

bool RigidBody::ResetForReuse() {
    // Must come first: the Bullet world holds a raw pointer to the body that is destroyed below.
    if (world) world->Remove(*this);
    // Out of every Bullet world now: the compound is emptied (its list keeps its room) and the
    // body built again where it is, so the next body has new ones without an allocation.
    while (compound->getNumChildShapes() > 0)
        compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
    // Destructor and constructor run in the storage the unique_ptr owns, so its pointer stays
    // valid. Nothing may use the body or leave the function between the two.
    std::destroy_at(body.get());
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound.get());
    ::new (static_cast<void*>(body.get())) btRigidBody(info);
    // The flags and user pointer went with the old body, so they are set again.
    SetUpBody();
    mass = 1.0f;
    useGravity = true;
    isKinematic = false;
    std::fill(std::begin(freeze), std::end(freeze), false);
    inWorld = false;
    shapeDirty = true;
    configDirty = false;
    seenVersion = 0;
    shapeScale = glm::vec3(1.0f);
    localCenterOfMass = glm::vec3(0.0f);
    return true;
}

RigidBody::~RigidBody() {
    // Remove clears `world`, so this does nothing if OnDestroy has already run.
    if (world) world->Remove(*this);
}

void RigidBody::OnCreate() {
    if (!ValidMass(mass)) {
        LogWarning("RigidBody on \"%s\": mass %g is not positive, using 1", Object().Name().c_str(),
                   static_cast<double>(mass));
        mass = 1.0f;
    }
    // SyncCollider reads this reference to decide whether a box becomes part of the body or a
    // fixed obstacle.
    for (const auto& c : Object().Components())
        if (auto* collider = dynamic_cast<BoxCollider*>(c.get()))
            collider->body = Ref<RigidBody>(this);
    ApplyFactors();
    ApplyGravity();
    world = GetScene().Get<PhysicsWorld>();
    if (world) world->Add(*this);
}

void RigidBody::OnDestroy() {
    if (world) world->Remove(*this);
}

void RigidBody::SetMass(float kilograms) {
    if (!ValidMass(kilograms)) {
        LogWarning("RigidBody on \"%s\": mass %g is not positive, ignored", Object().Name().c_str(),
                   static_cast<double>(kilograms));
        return;
    }
    mass = kilograms;
    // Bullet gets the new mass and inertia at the next sync, but AddForce divides by the new mass
    // straight away.
    configDirty = true;
}

void RigidBody::SetUseGravity(bool on) {
    useGravity = on;
    ApplyGravity();
    // A sleeping body is not integrated, so without this it would stay where it rests after
    // gravity is switched on.
    body->activate(true);
}

void RigidBody::SetKinematic(bool on) {
    if (isKinematic == on) return;
    isKinematic = on;
    configDirty = true;
    ApplyGravity();
}

// Bits 0 to 2 freeze movement along x, y and z, bits 3 to 5 rotation about them. Frozen y movement
// and all rotation give 2 + 8 + 16 + 32 = 58.
uint32_t RigidBody::Constraints() const {
    uint32_t flags = 0;
    for (int i = 0; i < 6; ++i)
        if (freeze[i]) flags |= 1u << i;
    return flags;
}

void RigidBody::SetConstraints(uint32_t flags) {
    // Replaces the whole set: a bit left out unfreezes its axis, and bits above 5 are ignored.
    for (int i = 0; i < 6; ++i) freeze[i] = (flags >> i) & 1u;
    ApplyFactors();
    body->activate(true);
}

glm::vec3 RigidBody::LinearFactor() const {
    return {freeze[0] ? 0.0f : 1.0f, freeze[1] ? 0.0f : 1.0f, freeze[2] ? 0.0f : 1.0f};
}

glm::vec3 RigidBody::AngularFactor() const {
    return {freeze[3] ? 0.0f : 1.0f, freeze[4] ? 0.0f : 1.0f, freeze[5] ? 0.0f : 1.0f};
}

void RigidBody::ApplyFactors() {
    // Bullet scales forces and contact impulses by these factors but not velocities set
    // directly, so frozen components of the velocity are dropped here as well.
    const btVector3 lf = ToBt(LinearFactor());
    // Both factors act on world axes, not on the body's own.
    const btVector3 af = ToBt(AngularFactor());
    body->setLinearFactor(lf);
    body->setAngularFactor(af);
    body->setLinearVelocity(body->getLinearVelocity() * lf);
    body->setAngularVelocity(body->getAngularVelocity() * af);
}

void RigidBody::ApplyGravity() {
    const bool falls = useGravity && !isKinematic;
    body->setGravity(falls ? ToBt(PhysicsWorld::Gravity()) : btVector3(0, 0, 0));
}

glm::vec3 RigidBody::Velocity() const {
    return ToGlm(body->getLinearVelocity());
}

void RigidBody::SetVelocity(const glm::vec3& v) {
    body->setLinearVelocity(ToBt(v * LinearFactor()));
    body->activate(true);
}

glm::vec3 RigidBody::AngularVelocity() const {
    return ToGlm(body->getAngularVelocity());
}

void RigidBody::SetAngularVelocity(const glm::vec3& w) {
    body->setAngularVelocity(ToBt(w * AngularFactor()));
    body->activate(true);
}

// VelocityChange is multiplied by mass here and divided again by the caller, so mass cancels out.
// With mass 2, a force of 10 adds 10 to the velocity in that mode and 5 in any other, where the
// value is itself an impulse and no time step enters.
glm::vec3 RigidBody::ImpulseOf(const glm::vec3& force, ForceMode mode) const {
    return mode == ForceMode::VelocityChange ? force * mass : force;
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic) return;
    const glm::vec3 dv = ImpulseOf(force, mode) / mass;
    SetVelocity(Velocity() + dv);
}

void RigidBody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                                   ForceMode mode) {
    if (isKinematic) return;
    const glm::vec3 impulse = ImpulseOf(force, mode);
    // Computed from the transform and colliders as they are now, so a push given in the same
    // frame as a move by code turns the body about where it stands, not where it last stepped.
    const MassProperties props = ComputeMassProperties();
    const Transform& t = GetTransform();
    const glm::quat r = t.Rotation();
    const glm::vec3 arm = worldPoint - t.TransformPoint(props.centre);
    // The inertia is a diagonal along the body's own axes, so the angular impulse is turned into
    // that frame, divided per axis, and the spin turned back to world below. For an unrotated unit
    // cube of mass 6 the inertia is 1 per axis; an impulse of 2 along z at 0.5 along x from the
    // centre adds -1 rad/s about y.
    const glm::vec3 local = glm::conjugate(r) * glm::cross(arm, impulse);
    glm::vec3 spin(0.0f);
    // An axis without inertia, such as the long axis of a box with no thickness, gets no spin
    // instead of a division by zero.
    for (int i = 0; i < 3; ++i)
        spin[i] = props.inertia[i] > 0.0f ? local[i] / props.inertia[i] : 0.0f;
    SetVelocity(Velocity() + impulse / mass);
    SetAngularVelocity(AngularVelocity() + r * spin);
}

glm::vec3 RigidBody::WorldCenterOfMass() const {
    return GetTransform().TransformPoint(ComputeMassProperties().centre);
}

// The centre is in the object's unscaled local space, ready for TransformPoint, while extents and
// inertia include the scale.
RigidBody::MassProperties RigidBody::ComputeMassProperties() const {
    const glm::vec3 scale = GetTransform().LossyScale();
    struct Part {
        glm::vec3 centre;
        glm::vec3 extent;  // full edge lengths in world units
        float volume;
    };
    // Bodies carry one or a few colliders; a fixed bound keeps this free of allocation.
    constexpr int kMaxParts = 16;
    Part parts[kMaxParts];
    int count = 0;
    float totalVolume = 0.0f;
    for (const auto& c : Object().Components()) {
        auto* collider = dynamic_cast<const BoxCollider*>(c.get());
        if (!collider || !collider->IsActiveAndEnabled() || count == kMaxParts) continue;
        Part& p = parts[count++];
        p.centre = collider->Center();
        p.extent = glm::abs(scale * collider->Size());
        p.volume = p.extent.x * p.extent.y * p.extent.z;
        totalVolume += p.volume;
    }
    MassProperties out;
    if (count == 0) {
        // No shape: behave as a unit cube about the origin.
        out.inertia = glm::vec3(mass / 6.0f);
        return out;
    }
    // Mass is spread by volume, as for one uniform density. If no box has volume, each takes an
    // equal part; a flat box beside a solid one gets none.
    auto share = [&](const Part& p) {
        return totalVolume > 0.0f ? p.volume / totalVolume : 1.0f / static_cast<float>(count);
    };
    // Volumes 1 and 3 with centres at x = 0 and x = 4 put the centre of mass at x = 3.
    for (int i = 0; i < count; ++i) out.centre += parts[i].centre * share(parts[i]);
    out.smallestHalfExtent = 1e30f;
    for (int i = 0; i < count; ++i) {
        const Part& p = parts[i];
        const float m = mass * share(p);
        const glm::vec3 e2 = p.extent * p.extent;
        const glm::vec3 d = scale * (p.centre - out.centre);
        const glm::vec3 d2 = d * d;
        // Each box's own inertia plus the parallel-axis term for its offset; only the diagonal is
        // kept. Two unit cubes of mass 1 at x = -1 and 1 give 1/3 about x, and 2 * (1/6 + 1) = 7/3
        // about y and z.
        out.inertia += m / 12.0f * glm::vec3(e2.y + e2.z, e2.x + e2.z, e2.x + e2.y) +
                       m * glm::vec3(d2.y + d2.z, d2.x + d2.z, d2.x + d2.y);
        // RebuildShape takes its continuous-collision threshold and sphere radius from the
        // thinnest box found here.
        const float half = 0.5f * std::min(p.extent.x, std::min(p.extent.y, p.extent.z));
        out.smallestHalfExtent = std::min(out.smallestHalfExtent, half);
    }
    return out;
}

}  // namespace to

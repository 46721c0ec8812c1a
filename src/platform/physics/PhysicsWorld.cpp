#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

// Bullet boxes get no collision margin, so a box's faces are exactly where the collider says;
// a flat or vanishing box is kept this thick so that the contact code stays well defined.
constexpr float kMinHalfExtent = 1e-3f;
// Fixed colliders never pair with each other, only with bodies.
constexpr int kFixedGroup = btBroadphaseProxy::StaticFilter;
constexpr int kFixedMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Applied to each axis on its own: half extents (2, 0, 1) become (2, 0.001, 1).
btVector3 ShapeScale(const glm::vec3& halfExtents) {
    return ToBt(glm::max(halfExtents, glm::vec3(kMinHalfExtent)));
}

std::unique_ptr<btBoxShape> MakeUnitBox() {
    // Unit half extents scaled to the collider's size: a size change is a scaling change.
    auto shape = std::make_unique<btBoxShape>(btVector3(1, 1, 1));
    shape->setMargin(0.0f);
    return shape;
}

void Aabb(const btCollisionObject& o, btVector3& min, btVector3& max) {
    o.getCollisionShape()->getAabb(o.getWorldTransform(), min, max);
}

// Bullet's default pools hold thousands of contact manifolds and collision algorithms (4 MB);
// a scene here has tens of bodies. Past the pools Bullet falls back to the heap, so this bounds
// nothing but the memory reserved up front.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

// Colliders and bodies the broadphase holds at once. Its entries are made up front, so that
// objects coming and going cost no allocation (a tree broadphase allocates nodes for each); it
// tests every pair, which for the tens of objects of a scene here costs less than a tree.
constexpr int kMaxSimulated = 1024;

}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btSimpleBroadphase broadphase{kMaxSimulated};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    bool warnedFull = false;

    // An object the full broadphase gave no entry is taken out of the world again at once:
    // listed without one, it would be listed twice at its next try.
    bool Entered(btCollisionObject& o) {
        if (o.getBroadphaseHandle()) return true;
        if (btRigidBody* body = btRigidBody::upcast(&o))
            world.removeRigidBody(body);
        else
            world.removeCollisionObject(&o);
        if (!warnedFull) {
            LogWarning("physics: more than %d colliders and bodies; the rest are left out",
                       kMaxSimulated);
            warnedFull = true;
        }
        return false;
    }
};

PhysicsWorld::PhysicsWorld() : bt(std::make_unique<Bullet>()) {
    bt->world.setGravity(ToBt(Gravity()));
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies may outlive the world; they are told it is gone.
    for (RigidBody* b : bodies) {
        if (b->inWorld) bt->world.removeRigidBody(b->body.get());
        b->inWorld = false;
        b->world = nullptr;
    }
    for (BoxCollider* c : colliders) {
        // Bullet gives an object a broadphase handle when it is added and clears it on removal, so
        // the handle serves as the "in the world" flag for fixed colliders.
        if (c->fixedObject && c->fixedObject->getBroadphaseHandle())
            bt->world.removeCollisionObject(c->fixedObject.get());
        c->mode = BoxCollider::Mode::Off;
        c->inBody = nullptr;
        c->world = nullptr;
    }
}

void PhysicsWorld::Add(BoxCollider& collider) {
    // A duplicate entry would be synced twice and reported twice by the overlap query, so a second
    // Add is ignored.
    if (std::find(colliders.begin(), colliders.end(), &collider) != colliders.end()) return;
    colliders.push_back(&collider);
    collider.world = this;
}

void PhysicsWorld::Remove(BoxCollider& collider) {
    // The collider may be about to be destroyed, so Bullet has to let go of its object or child
    // shape first. A repeated call finds nothing left to do.
    LeaveMode(collider);
    std::erase(colliders, &collider);
    collider.world = nullptr;
}

void PhysicsWorld::Add(RigidBody& body) {
    if (std::find(bodies.begin(), bodies.end(), &body) != bodies.end()) return;
    bodies.push_back(&body);
    body.world = this;
}

void PhysicsWorld::Remove(RigidBody& body) {
    // The colliders are detached while the body still exists, because LeaveMode reaches through
    // inBody to its compound shape.
    LeaveWorld(body);
    // Its colliders become fixed obstacles at the next step.
    for (BoxCollider* c : colliders)
        if (c->inBody == &body) LeaveMode(*c);
    std::erase(bodies, &body);
    body.world = nullptr;
}

void PhysicsWorld::PhysicsStep(float step) {
    Sync();
    // No substeps: exactly one internal step of `step` seconds.
    bt->world.stepSimulation(step, 0);
    for (RigidBody* b : bodies) WriteBack(*b);
}

void PhysicsWorld::Sync() {
    // Bodies first: whether a body simulates decides what its object's colliders are.
    for (RigidBody* b : bodies)
        if (b->inWorld && !b->IsActiveAndEnabled()) LeaveWorld(*b);
    // Colliders flag their body's shape as dirty and SyncBody acts on that flag, so this loop has
    // to come before the next.
    for (BoxCollider* c : colliders) SyncCollider(*c);
    for (RigidBody* b : bodies)
        if (b->IsActiveAndEnabled()) SyncBody(*b);
}

// Decides which role the collider should have now and switches when the role or the owning body
// differs from what Bullet holds. Disabled colliders and triggers end up Off.
void PhysicsWorld::SyncCollider(BoxCollider& c) {
    using Mode = BoxCollider::Mode;
    Mode want = Mode::Off;
    RigidBody* owner = nullptr;
    if (c.IsActiveAndEnabled() && !c.isTrigger) {
        RigidBody* rb = c.body.Get();
        // A body that is disabled or not in this world does not count; its collider stands as a
        // fixed obstacle in the meantime.
        if (rb && rb->world == this && rb->IsActiveAndEnabled()) {
            want = Mode::InBody;
            owner = rb;
        } else {
            want = Mode::Fixed;
        }
    }
    if (want != c.mode || owner != c.inBody) {
        LeaveMode(c);
        c.mode = want;
        c.inBody = owner;
        // One shape object serves both roles, so its scaling has to be set again for the new one.
        c.shapeDirty = true;
    }
    if (c.mode == Mode::Fixed) {
        if (c.shapeDirty || c.seenVersion != c.GetTransform().Version()) PlaceFixed(c);
    } else if (c.mode == Mode::InBody && c.shapeDirty) {
        // The collider just raises the flag; SyncBody then rebuilds the compound once, however
        // many of its colliders changed.
        c.inBody->shapeDirty = true;
        c.shapeDirty = false;
    }
}

void PhysicsWorld::LeaveMode(BoxCollider& c) {
    if (c.fixedObject && c.fixedObject->getBroadphaseHandle()) {
        btVector3 min, max;
        // These are the bounds of the last placement in Bullet, where sleeping bodies may rest;
        // the transform may have moved on since.
        Aabb(*c.fixedObject, min, max);
        bt->world.removeCollisionObject(c.fixedObject.get());
        // Bodies asleep on it would otherwise hang in the air.
        WakeBodiesNear(ToGlm(min), ToGlm(max));
    } else if (c.mode == BoxCollider::Mode::InBody && c.inBody) {
        // A body simulated as this box alone gets its new shape before the next step, which
        // syncs before it simulates.
        c.inBody->compound->removeChildShape(c.shape.get());
        c.inBody->shapeDirty = true;
    }
    c.mode = BoxCollider::Mode::Off;
    c.inBody = nullptr;
}

void PhysicsWorld::PlaceFixed(BoxCollider& c) {
    const Transform& t = c.GetTransform();
    c.seenVersion = t.Version();
    const OrientedBox& box = c.WorldBox();
    // A broken transform keeps the last good placement rather than poisoning the broadphase.
    if (!Finite(box.centre) || !Finite(box.rotation) || !Finite(box.halfExtents)) return;
    if (!c.shape) c.shape = MakeUnitBox();
    if (!c.fixedObject) c.fixedObject = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.fixedObject;
    const bool inWorld = o.getBroadphaseHandle() != nullptr;
    const btVector3 scale = ShapeScale(box.halfExtents);
    if (inWorld) {
        btVector3 min, max;
        Aabb(o, min, max);
        WakeBodiesNear(ToGlm(min), ToGlm(max));
    }
    if (inWorld) {
        // The shape stays the same box, so a new size is a scaling change in place; taking the
        // object out and back in would remake its broadphase entry and its contacts, every
        // frame a landed box bounces.
        if (!(c.shape->getLocalScaling() == scale)) c.shape->setLocalScaling(scale);
        o.setWorldTransform(btTransform(ToBt(box.rotation), ToBt(box.centre)));
        bt->world.updateSingleAabb(&o);
    } else {
        // Set on every entry: a reused collider's object comes back plain.
        o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o.setUserPointer(&c);
        c.shape->setLocalScaling(scale);
        o.setCollisionShape(c.shape.get());
        o.setWorldTransform(btTransform(ToBt(box.rotation), ToBt(box.centre)));
        bt->world.addCollisionObject(&o, kFixedGroup, kFixedMask);
        if (!bt->Entered(o)) return;
    }
    c.shapeDirty = false;
    btVector3 min, max;
    Aabb(o, min, max);
    WakeBodiesNear(ToGlm(min), ToGlm(max));
}

void PhysicsWorld::SyncBody(RigidBody& b) {
    const Transform& t = b.GetTransform();
    const bool moved = b.seenVersion != t.Version();
    // The version changes with a mere move too. A new scale calls for a rebuild, because the child
    // boxes and their offsets have the scale multiplied in.
    if (moved && t.LossyScale() != b.shapeScale) b.shapeDirty = true;
    if (!b.inWorld || b.shapeDirty || b.configDirty) {
        // Shape, mass and flags are changed while the body is out of the world. RebuildShape has
        // to precede EnterWorld, which places the body by the new centre of mass.
        LeaveWorld(b);
        RebuildShape(b);
        EnterWorld(b);
    } else if (moved) {
        PlaceBody(b);
    }
}

void PhysicsWorld::RebuildShape(RigidBody& b) {
    btCompoundShape& compound = *b.compound;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    const RigidBody::MassProperties props = b.ComputeMassProperties();
    const glm::vec3 scale = b.GetTransform().LossyScale();
    for (const auto& comp : b.Object().Components()) {
        auto* c = dynamic_cast<BoxCollider*>(comp.get());
        if (!c || c->world != this || c->mode != BoxCollider::Mode::InBody || c->inBody != &b)
            continue;
        if (!c->shape) c->shape = MakeUnitBox();
        c->shape->setLocalScaling(ShapeScale(glm::abs(scale * c->Size()) * 0.5f));
        btTransform local;
        local.setIdentity();
        local.setOrigin(ToBt(scale * (c->Center() - props.centre)));
        compound.addChildShape(local, c->shape.get());
        c->shapeDirty = false;
    }
    b.localCenterOfMass = props.centre;
    b.shapeScale = scale;

    btRigidBody& body = *b.body;
    // One box at the centre of mass is the body's shape itself: a compound of one would make
    // Bullet allocate the lists of a compound pair for every box the body meets.
    if (compound.getNumChildShapes() == 1 && compound.getChildTransform(0).getOrigin().isZero())
        body.setCollisionShape(compound.getChildShape(0));
    else
        body.setCollisionShape(&compound);
    int flags = body.getCollisionFlags();
    if (b.isKinematic) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        // Kinematic, not static: Bullet then derives its velocity from how code moves it.
        flags =
            (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    } else {
        body.setMassProps(b.mass, ToBt(props.inertia));
        flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    }
    body.setCollisionFlags(flags);
    b.ApplyFactors();
    b.ApplyGravity();
    // Fast tumbles must not pass through a box between two steps.
    if (!b.isKinematic && compound.getNumChildShapes() > 0) {
        body.setCcdMotionThreshold(props.smallestHalfExtent);
        body.setCcdSweptSphereRadius(0.5f * props.smallestHalfExtent);
    } else {
        body.setCcdMotionThreshold(0.0f);
    }
    b.shapeDirty = false;
    b.configDirty = false;
}

void PhysicsWorld::EnterWorld(RigidBody& b) {
    if (b.inWorld) return;
    PlaceBody(b);
    bt->world.addRigidBody(b.body.get());
    if (!bt->Entered(*b.body)) return;
    b.inWorld = true;
    b.ApplyGravity();
    if (b.isKinematic)
        b.body->forceActivationState(DISABLE_DEACTIVATION);
    else
        b.body->forceActivationState(ACTIVE_TAG);
    b.body->activate(true);
}

void PhysicsWorld::LeaveWorld(RigidBody& b) {
    if (!b.inWorld) return;
    // The btRigidBody itself lives on and keeps its velocity, ready to be added again.
    bt->world.removeRigidBody(b.body.get());
    b.inWorld = false;
}

void PhysicsWorld::PlaceBody(RigidBody& b) {
    const Transform& t = b.GetTransform();
    b.seenVersion = t.Version();
    const glm::quat r = t.Rotation();
    // Bullet's pose is that of the centre of mass, not of the object's pivot; WriteBack converts
    // the other way.
    const glm::vec3 origin = t.TransformPoint(b.localCenterOfMass);
    if (!Finite(r) || !Finite(origin)) return;
    const btTransform pose(ToBt(r), ToBt(origin));
    if (b.isKinematic) {
        // A move by code is a placement: no velocity is derived from it, so a kinematic body
        // put somewhere far does not fling what touches it.
        b.body->setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the difference between these two
        // transforms, so setting both to the same pose makes it zero.
        b.body->setInterpolationWorldTransform(pose);
    } else {
        b.body->setCenterOfMassTransform(pose);
        // A sleeping body that code moves into the air would otherwise stay there.
        b.body->activate(true);
    }
    if (b.inWorld) bt->world.updateSingleAabb(b.body.get());
}

void PhysicsWorld::WriteBack(RigidBody& b) {
    // Code drives kinematic bodies, and a sleeping body has not moved, so neither has a pose to
    // copy.
    if (!b.inWorld || b.isKinematic || !b.body->isActive()) return;
    const btTransform& pose = b.body->getWorldTransform();
    const glm::quat r = glm::normalize(ToGlm(pose.getRotation()));
    // Steps back from the centre of mass to the pivot. Unrotated, with scale 2 and a local centre
    // at y 0.5, a Bullet origin at y 3 gives a position of y 2.
    const glm::vec3 position = ToGlm(pose.getOrigin()) - r * (b.shapeScale * b.localCenterOfMass);
    if (!Finite(r) || !Finite(position)) return;
    Transform& t = b.GetTransform();
    if (t.Rotation() != r) t.SetRotation(r);
    if (t.Position() != position) t.SetPosition(position);
    // Read after the writes, so the next SyncBody does not take the simulation's own motion for a
    // move by code, which would place and wake the body again.
    b.seenVersion = t.Version();
}

void PhysicsWorld::WakeBodiesNear(const glm::vec3& min, const glm::vec3& max) {
    // Bodies at rest may leave a small gap. One whose bounds start 0.03 above the region is still
    // woken; one 0.06 above is not.
    constexpr float kReach = 0.05f;
    for (RigidBody* b : bodies) {
        if (!b->inWorld || b->isKinematic || b->body->isActive()) continue;
        btVector3 bmin, bmax;
        b->body->getAabb(bmin, bmax);
        if (bmin.x() > max.x + kReach || bmax.x() < min.x - kReach || bmin.y() > max.y + kReach ||
            bmax.y() < min.y - kReach || bmin.z() > max.z + kReach || bmax.z() < min.z - kReach)
            continue;
        b->body->activate(true);
    }
}

void PhysicsWorld::OverlapBox(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation,
                              uint32_t layerMask, std::vector<BoxCollider*>& out) const {
    out.clear();
    // Overlaps needs a unit rotation and non-negative extents, so both are put right here for the
    // caller.
    const OrientedBox query{centre, glm::normalize(rotation), glm::abs(halfExtents)};
    const float queryRadius = glm::length(query.halfExtents);
    for (BoxCollider* c : colliders) {
        if (!InMask(c->Object().Layer(), layerMask) || !c->IsActiveAndEnabled()) continue;
        const OrientedBox& box = c->WorldBox();
        // Bounding spheres first: most colliders are nowhere near the query.
        const float reach = queryRadius + glm::length(box.halfExtents);
        const glm::vec3 apart = box.centre - query.centre;
        // Squares are compared to save a root: radii 1 and 2 with centres 4 apart give 16 > 9, so
        // the box is skipped. A NaN compares false here and is left to Overlaps, which rejects it.
        if (glm::dot(apart, apart) > reach * reach) continue;
        if (query.Overlaps(box)) out.push_back(c);
    }
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 dir, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit) const {
    const float len = glm::length(dir);
    // The negated comparisons also turn away NaN, which fails every ordered comparison. On a miss,
    // hit stays untouched.
    if (!(len > 0.0f) || !std::isfinite(len) || !Finite(origin) || !(maxDistance >= 0.0f))
        return false;
    // Distances are thus in world units whatever the length of dir: (0, 0, 5) with a limit of 10
    // reaches 10, not 50.
    const glm::vec3 unit = dir / len;
    bool found = false;
    float best = maxDistance;
    for (BoxCollider* c : colliders) {
        if (!InMask(c->Object().Layer(), layerMask) || !c->IsActiveAndEnabled()) continue;
        float distance = 0.0f;
        glm::vec3 normal;
        // Strictly nearer only: of two at the same distance the earlier collider wins.
        if (!c->WorldBox().Raycast(origin, unit, best, distance, normal)) continue;
        // The box test accepts a distance equal to its limit, so a tie has to be turned away here.
        // The first hit is exempt, as it may lie exactly at maxDistance.
        if (found && distance >= best) continue;
        found = true;
        best = distance;
        hit.collider = c;
        hit.distance = distance;
        hit.normal = normal;
        hit.point = origin + unit * distance;
    }
    return found;
}

uint32_t PhysicsWorld::LayerMask(const Scene& scene,
                                 std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int index = scene.LayerIndex(name);
        // An index past 31 has no bit in the mask, and shifting by it would be undefined. Such a
        // name is logged and left out while the others still count.
        if (index < 0 || index >= 32) {
            LogWarning("physics: no layer \"%.*s\" in the scene's first 32 layers",
                       static_cast<int>(name.size()), name.data());
            continue;
        }
        // Layers 0 and 3 give the mask 9.
        mask |= 1u << index;
    }
    return mask;
}

}  // namespace to

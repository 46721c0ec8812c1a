// One rigid-body world per scene on Bullet: fixed steps, transforms synced both ways, and box
// overlap and ray queries against the colliders filtered by layer masks.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/SceneSystem.h"

namespace to {

class BoxCollider;
class RigidBody;
class Scene;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// The app makes one, provides it to the scene before the scene is loaded
// (scene.Provide<PhysicsWorld>(&world)) and adds it as a system. Colliders and bodies join the
// world that the scene provides when they are created. Either may be destroyed first; a world
// destroyed first must be removed from the scene's systems before.
class PhysicsWorld final : public SceneSystem {
  public:
    const char* SystemName() const override { return "PhysicsWorld"; }
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static glm::vec3 Gravity() { return {0.0f, -9.81f, 0.0f}; }

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One simulation step of `step` seconds: code-moved transforms and switched colliders are
    // synced in, the world steps once, dynamic bodies' poses are written back.
    void PhysicsStep(float step) override;

    // Clears `out`, then lists the enabled colliders on active objects whose layer is in
    // `layerMask` and whose box overlaps the given box (touching counts), in the order the
    // colliders were created. Positions are read from the transforms as they are now.
    void OverlapBox(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation, uint32_t layerMask,
                    std::vector<BoxCollider*>& out) const;
    // The nearest collider the ray enters within maxDistance; a ray that starts inside a box
    // does not see that box. `dir` need not be of unit length.
    bool Raycast(glm::vec3 origin, glm::vec3 dir, float maxDistance, uint32_t layerMask,
                 RaycastHit& hit) const;

    // The bits of the named layers of the scene's layer table; an unknown name adds nothing
    // and logs a warning.
    static uint32_t LayerMask(const Scene& scene, std::initializer_list<std::string_view> names);
    static bool InMask(int layer, uint32_t mask) {
        return layer >= 0 && layer < 32 && (mask >> layer) & 1u;
    }

    // Colliders and bodies call these from their hooks.
    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

  private:
    struct Bullet;
    void Sync();
    void SyncBody(RigidBody& body);
    void SyncCollider(BoxCollider& collider);
    void PlaceFixed(BoxCollider& collider);
    void LeaveMode(BoxCollider& collider);
    void RebuildShape(RigidBody& body);
    void PlaceBody(RigidBody& body);
    void EnterWorld(RigidBody& body);
    void LeaveWorld(RigidBody& body);
    void WriteBack(RigidBody& body);
    void WakeBodiesNear(const glm::vec3& min, const glm::vec3& max);

    std::unique_ptr<Bullet> bt;
    std::vector<BoxCollider*> colliders;  // creation order
    std::vector<RigidBody*> bodies;       // creation order
};

}  // namespace to

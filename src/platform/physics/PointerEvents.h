// Per-object pointer notifications: each frame a ray from the main camera through the pointer
// picks the nearest collider, and the PointerReceiver components of its object hear about it.
#pragma once

#include <cstdint>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PointerReceiver.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneSystem.h"

namespace to {

class Scene;

// Reads the scene's Input, PhysicsWorld and main Camera each frame; without any of them the
// pointer is over nothing. Added to the scene after the physics world.
class PointerEvents final : public SceneSystem {
  public:
    const char* SystemName() const override { return "PointerEvents"; }
    explicit PointerEvents(Scene& sceneIn) : scene(sceneIn) {}

    void AfterPhysics() override;

    // Layers the ray sees; all by default.
    void SetLayerMask(uint32_t mask) { layerMask = mask; }
    uint32_t LayerMask() const { return layerMask; }

    // The object under the pointer, and the one a held press began on (null if none).
    SceneObject* Hovered() const { return hovered.Get(); }
    SceneObject* Pressed() const { return pressed.Get(); }

  private:
    SceneObject* Pick() const;
    void Notify(const Ref<SceneObject>& target, void (PointerReceiver::*call)(), const char* what);

    Scene& scene;
    uint32_t layerMask = PhysicsWorld::kAllLayers;
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
};

}  // namespace to

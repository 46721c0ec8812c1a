// The world under the pointer, for the event system: a ray from the main camera through the
// pixel picks the nearest collider on the layers it sees.
#pragma once

#include <cstdint>

#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/WorldPicker.h"

namespace to {

class Scene;

// Reads the scene's PhysicsWorld and main Camera at each pick; without either nothing is picked.
class ColliderPicker final : public WorldPicker {
  public:
    explicit ColliderPicker(const Scene& sceneIn) : scene(sceneIn) {}

    SceneObject* Pick(glm::vec2 pixel, glm::ivec2 screen) const override;

    // Layers the ray sees; all by default.
    void SetLayerMask(uint32_t mask) { layerMask = mask; }
    uint32_t LayerMask() const { return layerMask; }

  private:
    const Scene& scene;
    uint32_t layerMask = PhysicsWorld::kAllLayers;
};

}  // namespace to

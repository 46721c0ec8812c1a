// A handle to a template of the scene file ("$Tile"), from which copies are made.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace to {

class Scene;
class SceneAsset;
class SceneObject;
struct ObjectDesc;

class TemplateRef {
  public:
    TemplateRef() = default;
    TemplateRef(const SceneAsset* assetIn, const ObjectDesc* descIn)
        : asset(assetIn), desc(descIn) {}

    explicit operator bool() const { return desc != nullptr; }
    const ObjectDesc* Desc() const { return desc; }
    const SceneAsset* Asset() const { return asset; }

    // Creates a copy at this world position and rotation, optionally under a parent; its
    // components are created (OnCreate) before this returns. Null for an empty handle.
    SceneObject* Instantiate(Scene& scene, const glm::vec3& position, const glm::quat& rotation,
                             SceneObject* parent = nullptr) const;

  private:
    const SceneAsset* asset = nullptr;
    const ObjectDesc* desc = nullptr;
};

}  // namespace to

// The parsed form of a scene file: object descriptions and templates, created once and
// instantiated as often as the scene is loaded or a template is copied.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Curve.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/TemplateRef.h"

namespace to {

class Scene;
class SceneObject;

struct ComponentDesc {
    const ComponentRegistry::Entry* entry = nullptr;
    nlohmann::ordered_json fields;  // field name -> value, as written in the file
    std::string path;               // JSON path, for messages
};

struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
    std::string path;
};

// A component of a copy being built, waiting for its fields once every object exists.
struct PendingComponent {
    Component* component;
    const ComponentDesc* desc;
};

class SceneAsset {
  public:
    std::string file;
    std::vector<std::string> tags;
    std::vector<std::string> layers;
    std::vector<ObjectDesc> roots;
    // A map keeps template addresses stable, so TemplateRefs stay valid.
    std::map<std::string, ObjectDesc, std::less<>> templates;

    TemplateRef Template(std::string_view name) const;

    // A curve read before from this very value of the file, or null: copies of a template share
    // their curves' keys instead of reading them again. The value read is kept beside the
    // curve, so a file changed in memory since is read afresh.
    const Curve* ReadBefore(const nlohmann::ordered_json& value) const;
    void RememberRead(const nlohmann::ordered_json& value, const Curve& curve) const;

    // Creates every object of the file in the scene. With runHooks false the components are
    // made and their fields set but never created: the loader checks a file that way.
    bool Instantiate(Scene& scene, std::string* error, bool runHooks = true) const;
    SceneObject* InstantiateTemplate(const ObjectDesc& desc, Scene& scene,
                                     const glm::vec3& position, const glm::quat& rotation,
                                     SceneObject* parent, std::string* error,
                                     bool runHooks = true) const;

  private:
    using Pending = PendingComponent;
    struct ReadCurve {
        nlohmann::ordered_json value;
        Curve curve;
    };
    mutable std::unordered_map<const nlohmann::ordered_json*, ReadCurve> readCurves;
    SceneObject& Build(const ObjectDesc& desc, Scene& scene, SceneObject* parent,
                       std::vector<Pending>& pending) const;
    bool Finish(Scene& scene, const std::vector<Pending>& pending, std::string* error,
                bool runHooks) const;
};

}  // namespace to

// Sets a component's fields from the values a scene file gives, resolving references.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/FieldVisitor.h"

namespace to {

class Scene;
class SceneAsset;
class SceneObject;

class FieldReader final : public FieldVisitor {
  public:
    // `self` holds the component: relative references ("@.", "@./Child", "@../Sibling") start
    // there; absolute ones ("@/Root/Child") from the scene's roots.
    FieldReader(const SceneAsset& asset, Scene& scene, SceneObject& self,
                const nlohmann::ordered_json& values);

    void Visit(const char* name, const FieldRef& field) override;

    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }
    // JSON path below the component, e.g. "/movement".
    const std::string& ErrorPath() const { return errorPath; }
    // After the component has listed its fields: every value given must have been a field.
    bool CheckAllUsed();

  private:
    void Read(const nlohmann::ordered_json& v, const FieldRef& field);
    SceneObject* ResolveObject(const std::string& ref, std::string& componentType);
    Component* ResolveComponent(const nlohmann::ordered_json& v);
    bool Fail(std::string message);

    const SceneAsset& asset;
    Scene& scene;
    SceneObject& self;
    const nlohmann::ordered_json& values;
    std::vector<std::string> used;
    std::string error;
    std::string errorPath;
    std::string current;
};

}  // namespace to

// The shared materials of a scene, by name. Renderers that name a material share one object, so
// changing it (the background gradient's colours, say) changes every surface that uses it.
// The app provides one library to the scene (Scene::Get<MaterialLibrary>()).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Material.h"

namespace to {

class MaterialLibrary {
  public:
    // The name of the built-in background material: "_Color1" at the bottom, "_Color2" on top.
    static constexpr const char* kGradient = "Gradient";

    MaterialLibrary() {
        auto gradient = std::make_shared<Material>(kGradient, MaterialShader::Gradient);
        gradient->SetColor("_Color1", Color{0.28f, 0.32f, 0.70f, 1.0f});
        gradient->SetColor("_Color2", Color{1.00f, 0.70f, 0.73f, 1.0f});
        materials.push_back(std::move(gradient));
    }

    // Null when there is no material of that name.
    std::shared_ptr<Material> Find(std::string_view name) const {
        for (const auto& m : materials)
            if (m->Name() == name) return m;
        return nullptr;
    }
    // Adds or replaces the material of the same name.
    void Add(std::shared_ptr<Material> material) {
        for (auto& m : materials)
            if (m->Name() == material->Name()) {
                m = std::move(material);
                return;
            }
        materials.push_back(std::move(material));
    }
    // The named material, made with `shader` if it does not exist yet.
    std::shared_ptr<Material> GetOrCreate(std::string_view name,
                                          MaterialShader shader = MaterialShader::Lit) {
        if (auto m = Find(name)) return m;
        auto m = std::make_shared<Material>(std::string(name), shader);
        materials.push_back(m);
        return m;
    }

  private:
    std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace to

// A material: which shader draws a surface and the named colour and texture properties it reads
// ("_Color", "_Color1", "_Color2", "_EmissionColor", "_MainTex"). Plain data with no GPU state,
// so headless runs and the interface toolkit use it freely; the renderer resolves the textures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Color.h"

namespace to {

enum class MaterialShader : uint8_t {
    Lit,       // "_Color" x "_MainTex", lit by the directional light and the ambient colour
    Unlit,     // "_Color" x "_MainTex" as it is
    Gradient,  // "_Color1" at the bottom blending into "_Color2" at the top, unlit
};

class Material {
  public:
    Material() = default;
    explicit Material(std::string nameIn, MaterialShader shaderIn = MaterialShader::Lit)
        : name(std::move(nameIn)), shader(shaderIn) {}

    // A new material of this name and shader again, its property lists keeping their storage.
    void Reset(std::string_view newName, MaterialShader newShader = MaterialShader::Lit) {
        name.assign(newName);
        shader = newShader;
        colors.clear();
        textures.clear();
    }

    const std::string& Name() const { return name; }
    MaterialShader Shader() const { return shader; }
    void SetShader(MaterialShader s) { shader = s; }

    // Setting a property that exists already does not allocate.
    void SetColor(std::string_view property, const Color& value) {
        for (auto& [key, c] : colors)
            if (key == property) {
                c = value;
                return;
            }
        colors.emplace_back(std::string(property), value);
    }
    // `fallback` when the material has no such property.
    Color GetColor(std::string_view property, const Color& fallback = Color{1, 1, 1, 1}) const {
        for (const auto& [key, c] : colors)
            if (key == property) return c;
        return fallback;
    }
    bool HasColor(std::string_view property) const {
        for (const auto& entry : colors)
            if (entry.first == property) return true;
        return false;
    }
    // The main colour, "_Color".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& c) { SetColor("_Color", c); }

    // A texture is a resource path such as "Textures/brick"; an empty path clears it.
    void SetTexture(std::string_view property, std::string_view path) {
        for (auto& [key, t] : textures)
            if (key == property) {
                t.assign(path);
                return;
            }
        textures.emplace_back(std::string(property), std::string(path));
    }
    // Empty when the material has no such texture.
    const std::string& GetTexture(std::string_view property) const {
        for (const auto& [key, t] : textures)
            if (key == property) return t;
        return Empty();
    }
    const std::string& MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::string_view path) { SetTexture("_MainTex", path); }

  private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::string name;
    MaterialShader shader = MaterialShader::Lit;
    std::vector<std::pair<std::string, Color>> colors;
    std::vector<std::pair<std::string, std::string>> textures;
};

}  // namespace to

// Draws one of the built-in meshes with a material: a shared material named in the scene or an
// object's own. Writing through MaterialInstance() changes this object only.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class MeshRenderer final : public Component {
    TO_COMPONENT(MeshRenderer)
  public:
    // A name in the scene's MeshLibrary: the engine's "box" or "quad", or one the game added.
    std::string mesh = "box";
    // A shared material of the scene's MaterialLibrary; the first renderer naming one that does
    // not exist yet defines it from its own fields. Empty: this object's own material.
    std::string material;
    // Used when the renderer makes a material (its own, or a shared one it defines).
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string texture;  // resource path, "Textures/brick"
    bool unlit = false;

    void Fields(FieldVisitor& f) override {
        f("mesh", mesh);
        f("material", material);
        f("color", color);
        f("texture", texture);
        f("unlit", unlit);
    }
    void OnCreate() override;
    bool ResetForReuse() override;

    // What is drawn.
    const Material& GetMaterial() const;
    // The shared material; writing it changes every renderer that shares it.
    Material& SharedMaterial();
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This object's own copy, made from the shared material on the first call.
    Material& MaterialInstance();
    bool HasOwnMaterial() const { return own; }

  private:
    void Ensure() const;
    mutable std::shared_ptr<Material> current;
    mutable bool own = false;
    // The own material of an earlier renderer in this block, made into the next own one.
    mutable std::shared_ptr<Material> spare;
};

}  // namespace to

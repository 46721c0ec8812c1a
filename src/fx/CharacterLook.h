// Dresses a character model in a skin: its own texture when owned, else a placeholder that says
// how the skin is obtained. Serves the player character and every preview in the skin list.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/ComponentRegistry.h"

namespace to {

class CharacterLook final : public Component {
    TO_COMPONENT(CharacterLook)
  public:
    // The direct child that holds the model's mesh renderer (on it or below it).
    static constexpr const char* kModelChild = "char64";

    int skin = 0;  // skin index, 0 to 62; others show "error"

    void Fields(FieldVisitor& f) override;
    void OnCreate() override { UpdateSkin(); }
    void OnStart() override;

    // Puts the texture for the current skin on the model. For a locked achievement skin whose
    // achievement is reached it also lights the menu's new-achievement marker, on every call.
    void UpdateSkin();

    // The texture name (under "Textures/") shown for skin s as things stand.
    static std::string TextureName(int32_t s);

  private:
    void ApplyTexture();

    std::string texturePath;  // the path last chosen, "Textures/" + name
};

}  // namespace to

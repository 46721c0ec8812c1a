#include "fx/CharacterLook.h"

#include "data/GameData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void CharacterLook::Fields(FieldVisitor& f) {
    f("skin", skin);
}

std::string CharacterLook::TextureName(int32_t s) {
    to::Skins& skins = GameData::Skins();
    const Skin& entry = skins.Data(s);
    if (skins.Unlocked(s)) return entry.Texture();
    if (dynamic_cast<const Skin::Buy*>(&entry)) {
        if (entry.IsEaster()) return "c_egg";
        if (entry.IsSummer()) return "c_grass";
        if (entry.IsHalloween()) return "c_halloween";
        return "c_purchase";
    }
    if (dynamic_cast<const Skin::Ach*>(&entry)) {
        return entry.IsAvailable() ? "c_achievement" : "c_shop";
    }
    return "error";
}

void CharacterLook::UpdateSkin() {
    const std::string name = TextureName(skin);
    if (name == "c_achievement") {
        // The marker is hidden before each refresh of the skin list and comes back here while
        // such a skin is waiting to be taken.
        if (SceneObject* menu = GetScene().FindWithTag("MenuController")) {
            menu->SendMessage("NewAchievementAquired");
        }
    }
    texturePath = "Textures/" + name;
    ApplyTexture();
}

void CharacterLook::OnStart() {
    // The model's renderer may be created after this look (it sits below it) and then starts
    // from its scene material: put the chosen texture on again.
    ApplyTexture();
}

void CharacterLook::ApplyTexture() {
    SceneObject* model = Object().FindChild(kModelChild);
    if (!model) return;
    // Previews on a hidden page are dressed too, so inactive renderers count.
    if (auto* renderer = model->GetComponentInChildren<MeshRenderer>(true)) {
        renderer->MaterialInstance().SetMainTexture(texturePath);
    }
}

}  // namespace to

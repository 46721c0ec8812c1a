#include "fx/CharacterLook.h"

#include "data/GameData.h"
#include "data/GameTags.h"
#include "data/TextureCatalog.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void CharacterLook::Fields(FieldVisitor& f) {
    f("skin", skin);
}

namespace {

std::string Placeholder(PlaceholderTexture t) {
    return std::string(NameOf(t));
}

}  // namespace

std::string CharacterLook::TextureName(int32_t s) {
    to::Skins& skins = GameData::Skins();
    const Skin& entry = skins.Data(s);
    if (skins.Unlocked(s)) return entry.Texture();
    if (dynamic_cast<const Skin::Buy*>(&entry)) {
        if (entry.IsEaster()) return Placeholder(PlaceholderTexture::Easter);
        if (entry.IsSummer()) return Placeholder(PlaceholderTexture::Summer);
        if (entry.IsHalloween()) return Placeholder(PlaceholderTexture::Halloween);
        return Placeholder(PlaceholderTexture::Purchase);
    }
    if (dynamic_cast<const Skin::Ach*>(&entry)) {
        return Placeholder(entry.IsAvailable() ? PlaceholderTexture::Achievement
                                               : PlaceholderTexture::Shop);
    }
    return Placeholder(PlaceholderTexture::Error);
}

void CharacterLook::UpdateSkin() {
    const std::string name = TextureName(skin);
    if (name == NameOf(PlaceholderTexture::Achievement)) {
        // The marker is hidden before each refresh of the skin list and comes back here while
        // such a skin is waiting to be taken.
        if (SceneObject* menu = GetScene().FindWithTag(GameTags::MenuController)) {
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

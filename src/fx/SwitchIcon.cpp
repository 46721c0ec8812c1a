#include "fx/SwitchIcon.h"

#include "data/GameData.h"
#include "data/SettingsStore.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/ui/Image.h"

namespace to {

void SwitchIcon::Fields(FieldVisitor& f) {
    f("key", key);
    f("onTexture", onTexture);
    f("offTexture", offTexture);
}

void SwitchIcon::OnStart() {
    image = Object().GetComponent<Image>();
    if (!image) LogError("SwitchIcon on '%s' needs an Image", Object().Name().c_str());
    // A key outside the catalogue still shows, as "on" while unset, but nothing switches it.
    const SettingDef* def = SettingsStore::Find(key);
    if (!def || def->range != SettingDef::Range::Toggle)
        LogError("SwitchIcon on '%s': \"%s\" is not a switch of the settings catalogue",
                 Object().Name().c_str(), key.c_str());
}

void SwitchIcon::OnFrame() {
    Image* icon = image.Get();
    if (!icon) return;
    // The menu's labels read a setting as on only when it is exactly 1; the icon agrees.
    const std::string& wanted = GameData::Store().GetInt(key, 1) == 1 ? onTexture : offTexture;
    if (icon->texture != wanted) icon->texture = wanted;
}

}  // namespace to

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
    // A key outside the catalogue still shows, as "on", but nothing switches it.
    const SettingDef* def = SettingsStore::Find(key);
    if (def && def->range == SettingDef::Range::Toggle) {
        setting = def->id;
    } else {
        LogError("SwitchIcon on '%s': \"%s\" is not a switch of the settings catalogue",
                 Object().Name().c_str(), key.c_str());
    }
    Show();
}

void SwitchIcon::OnFrame() {
    // Every switch is written through the settings door, which counts its writes: the store is
    // read again only in a frame after one.
    if (GameData::Settings().Revision() != shownRevision) Show();
}

void SwitchIcon::Show() {
    const SettingsStore& settings = GameData::Settings();
    shownRevision = settings.Revision();
    Image* icon = image.Get();
    if (!icon) return;
    const bool on = !setting || settings.IsOn(*setting);
    const std::string& wanted = on ? onTexture : offTexture;
    if (icon->texture != wanted) icon->texture = wanted;
}

}  // namespace to

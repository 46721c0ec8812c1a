/*
 * Joins the catalogue's entries with the ownership and selection kept in the persistent store. An
 * index is checked against the catalogue's current size, and its decimal text is the item key.
 */
#include "data/Skins.h"

#include <string>

#include "data/TextureCatalog.h"
#include "platform/core/Log.h"

namespace to {

Skins::Skins(IPersistentData& dataIn, const std::vector<std::unique_ptr<Skin>>& catalogIn)
    : data(dataIn),
      catalog(catalogIn),
      errorSkin("error", std::string(NameOf(PlaceholderTexture::Error))) {}

bool Skins::Unlocked(int32_t s) const {
    // Answered before the catalogue is consulted, so skin 0 counts as owned even while the
    // catalogue is empty.
    if (s == 0) return true;
    // An item key outside the catalog (a hand-edited settings file) owns no skin.
    if (!InCatalog(s)) return false;
    return data.HasItem(std::to_string(s));
}

void Skins::Unlock(int32_t s) {
    const Skin& entry = Data(s);
    // The entry's kind decides how it is obtained. The error entry matches neither cast, so an
    // index outside the catalogue changes nothing.
    if (auto* buy = dynamic_cast<const Skin::Buy*>(&entry)) {
        data.PurchaseItem(std::to_string(s), buy->Price());
    } else if (dynamic_cast<const Skin::Ach*>(&entry)) {
        data.ObtainItem(std::to_string(s));
    }
}

bool Skins::Select(int32_t s) {
    if (!Unlocked(s)) return false;
    data.SetValue(Setting::Skin, s);
    data.Save();
    return true;
}

int32_t Skins::Current() const {
    int32_t s = data.GetValue(Setting::Skin);
    // With 63 entries a stored 70 reads as 0; the stored value itself is left alone.
    if (InCatalog(s)) return s;
    LogWarning("Selected skin %d is not in the catalog; wearing skin 0", s);
    return 0;
}

bool Skins::InCatalog(int32_t s) const {
    return s >= 0 && static_cast<size_t>(s) < catalog.size();
}

const Skin& Skins::Data(int32_t s) const {
    if (!InCatalog(s)) return errorSkin;
    return *catalog[static_cast<size_t>(s)];
}

}  // namespace to

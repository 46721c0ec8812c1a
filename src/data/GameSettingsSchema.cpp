#include "data/GameSettingsSchema.h"

#include <limits>
#include <string>

#include "data/SettingsCatalog.h"
#include "data/SkinCatalog.h"

namespace to {

StoreSchema GameSettingsSchema() {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const int32_t skins = static_cast<int32_t>(kSkins.size());

    StoreSchema schema;
    for (const SettingDef& def : kSettings) {
        KeyRule rule;
        switch (def.range) {
            case SettingDef::Range::Count:
                rule = {KeyRule::Kind::Integer, 0, kMax, false, std::nullopt};
                break;
            case SettingDef::Range::Toggle:
                rule = {KeyRule::Kind::Integer, 0, 1, false, std::nullopt};
                break;
            case SettingDef::Range::SkinIndex:
                rule = {KeyRule::Kind::Integer, 0, skins - 1, false, std::nullopt};
                break;
            case SettingDef::Range::Text:
                rule = {KeyRule::Kind::Text, 0, 0, false, std::nullopt};
                break;
        }
        rule.neverDecreases = def.onlyGrows;
        schema.Add(std::string(def.name), rule);
    }
    // An owned skin stays owned: its key holds 1 and never goes away. Skin 0 needs no key. A key
    // holding anything else still says the skin was owned, so it is mended to 1, not dropped.
    for (int32_t s = 1; s < skins; ++s) {
        schema.Add(std::to_string(s), {KeyRule::Kind::Integer, 1, 1, true, 1});
    }
    return schema;
}

}  // namespace to

/*
 * Read and Write both start from the setting's catalogue row; Find goes the other way.
 */
#include "data/SettingsStore.h"

#include "platform/store/KeyValueStore.h"

namespace to {

int32_t SettingsStore::Read(const KeyValueStore& store, Setting s) {
    const SettingDef& def = Def(s);
    return store.GetInt(def.key, def.absent);
}

void SettingsStore::Write(KeyValueStore& store, Setting s, int32_t value) {
    const SettingDef& def = Def(s);
    store.SetInt(def.key, value);
    if (def.flushAtOnce) store.Flush();
}

// The result points into the static catalogue, so callers must not free it.
const SettingDef* SettingsStore::Find(std::string_view key) {
    for (const SettingDef& def : kSettings)
        if (def.key == key) return &def;
    return nullptr;
}

}  // namespace to

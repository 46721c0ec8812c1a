/*
 * Turns a setting id into its catalogue row and uses that row's key, absent value and flush rule
 * on the key-value store. Calls by text key look for a row first and fall back to the raw key.
 * Item keys skip that search.
 */
#include "data/SettingsStore.h"

#include "platform/store/KeyValueStore.h"

namespace to {

SettingsStore::SettingsStore(KeyValueStore& storeIn) : store(storeIn) {}

int32_t SettingsStore::Read(Setting s) const {
    const SettingDef& def = Def(s);
    return store.GetInt(def.name, def.absent);
}

void SettingsStore::Write(Setting s, int32_t value) {
    const SettingDef& def = Def(s);
    store.SetInt(def.name, value);
    ++revision;
    if (def.flushAtOnce) store.Flush();
}

bool SettingsStore::Has(Setting s) const {
    return store.HasKey(Def(s).name);
}

std::optional<std::string> SettingsStore::ReadText(Setting s) const {
    return store.GetText(Def(s).name);
}

void SettingsStore::WriteText(Setting s, std::string_view value) {
    const SettingDef& def = Def(s);
    store.SetText(def.name, value);
    ++revision;
    if (def.flushAtOnce) store.Flush();
}

int32_t SettingsStore::ReadValue(std::string_view key) const {
    if (const SettingDef* def = Find(key)) return Read(def->id);
    return store.GetInt(key, 0);
}

void SettingsStore::WriteValue(std::string_view key, int32_t value) {
    // Handing over to Write applies the row's flush rule and raises the revision once:
    // "MusicEnabled" is flushed at once, "credits" is not.
    if (const SettingDef* def = Find(key)) return Write(def->id, value);
    store.SetInt(key, value);
    ++revision;
}

bool SettingsStore::HasItem(std::string_view item) const {
    return store.HasKey(item);
}

void SettingsStore::AddItem(std::string_view item) {
    store.SetInt(item, 1);
    ++revision;
}

bool SettingsStore::Flush() {
    return store.Flush();
}

const SettingDef* SettingsStore::Find(std::string_view key) {
    // The match is exact, including case. The pointer refers to the constant table, so it stays
    // valid for the whole run.
    for (const SettingDef& def : kSettings)
        if (def.name == key) return &def;
    return nullptr;
}

}  // namespace to

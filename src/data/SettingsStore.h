// Reads and writes a catalogued setting in the key-value store, so that the value an absent
// row reads as and whether a write is made durable at once come from the catalogue alone.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/SettingsCatalog.h"

namespace to {

class KeyValueStore;

class SettingsStore {
  public:
    static int32_t Read(const KeyValueStore& store, Setting s);
    // Switches read as on only when they hold exactly 1, as the menu's labels always have.
    static bool IsOn(const KeyValueStore& store, Setting s) { return Read(store, s) == 1; }
    static void Write(KeyValueStore& store, Setting s, int32_t value);
    // The catalogued setting stored under key, or nullptr.
    static const SettingDef* Find(std::string_view key);
};

}  // namespace to

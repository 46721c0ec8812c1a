// The stored keys of the settings catalogue by name, for code that sets up a settings file
// (tests, tools) without going through the settings door.
#pragma once

#include <array>
#include <string_view>

#include "data/SettingsCatalog.h"

namespace to {

struct SettingsKeys {
#define TO_SETTING_KEY(id, key, range, absent, grows, flush) \
    static constexpr std::string_view id = key;
    TO_SETTINGS(TO_SETTING_KEY)
#undef TO_SETTING_KEY

    static constexpr std::array<std::string_view, kSettings.size()> All = [] {
        std::array<std::string_view, kSettings.size()> keys{};
        for (size_t i = 0; i < kSettings.size(); ++i) keys[i] = kSettings[i].name;
        return keys;
    }();
};

}  // namespace to

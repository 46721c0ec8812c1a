// The stored keys of the settings catalogue by name, for code that reads the store directly.
#pragma once

#include <array>
#include <string_view>

#include "data/SettingsCatalog.h"

namespace to {

// Each constant is taken from the catalogue through Def at compile time, so the spelling of a key
// lives in kSettings alone. Def picks the row by enum position, which the catalogue's
// static_assert guarantees to be the right one: LandedOnce is 16 and yields "landedOnce". The
// views point at string literals and stay valid for the whole run.
struct SettingsKeys {
    static constexpr std::string_view Credits = Def(Setting::Credits).key;
    static constexpr std::string_view Trophies = Def(Setting::Trophies).key;
    static constexpr std::string_view Skin = Def(Setting::Skin).key;
    static constexpr std::string_view HighScore = Def(Setting::HighScore).key;
    static constexpr std::string_view Jumps = Def(Setting::Jumps).key;
    static constexpr std::string_view LifetimeCredits = Def(Setting::LifetimeCredits).key;
    static constexpr std::string_view PerfectJumps = Def(Setting::PerfectJumps).key;
    static constexpr std::string_view BestCombo = Def(Setting::BestCombo).key;
    static constexpr std::string_view TimesPlayed = Def(Setting::TimesPlayed).key;
    static constexpr std::string_view TimesWatchedAd = Def(Setting::TimesWatchedAd).key;
    static constexpr std::string_view HighestStack = Def(Setting::HighestStack).key;
    static constexpr std::string_view ConsequentDays = Def(Setting::ConsequentDays).key;
    static constexpr std::string_view PreviousDay = Def(Setting::PreviousDay).key;
    static constexpr std::string_view MusicEnabled = Def(Setting::MusicEnabled).key;
    static constexpr std::string_view SoundEnabled = Def(Setting::SoundEnabled).key;
    static constexpr std::string_view VibrationEnabled = Def(Setting::VibrationEnabled).key;
    static constexpr std::string_view LandedOnce = Def(Setting::LandedOnce).key;

    // Filled from the rows, so a new catalogue row appears here in the same order even without a
    // named constant above. The lambda is called on the spot so that a loop can run inside the
    // constant's initializer.
    static constexpr std::array<std::string_view, kSettings.size()> All = [] {
        std::array<std::string_view, kSettings.size()> keys{};
        for (size_t i = 0; i < kSettings.size(); ++i) keys[i] = kSettings[i].key;
        return keys;
    }();
};

}  // namespace to

// Every setting the game keeps in the key-value store, declared once: its stored key, the kind
// and range of its value, the value an absent row reads as, and whether a write reaches the disk
// at once. Item keys ("1" to "62", one per owned skin) are the skin indexes themselves and are
// not rows here. The stored keys are part of every player's settings file: never rename one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace to {

enum class Setting {
    // Through the persistent store.
    Credits,
    Trophies,
    Skin,
    HighScore,
    Jumps,
    LifetimeCredits,
    PerfectJumps,
    BestCombo,
    TimesPlayed,
    TimesWatchedAd,
    HighestStack,
    // Read and written in the settings store directly.
    ConsequentDays,
    PreviousDay,
    // The menu's switches.
    MusicEnabled,
    SoundEnabled,
    VibrationEnabled,
    // The player has landed on a box once; the tap prompt ends for good.
    LandedOnce,
};

struct SettingDef {
    enum class Range {
        Count,      // 0 and up
        Toggle,     // 1 on, 0 off
        SkinIndex,  // an index of the skin catalogue
        Text,
    };
    Setting id;
    std::string_view key;
    Range range;
    int32_t absent;  // what a missing row reads as (integers only)
    // Progress that only grows: a file holding less than its last-good copy lost it.
    bool onlyGrows;
    // Switched by the player in the menu: a crash a moment later must not undo the switch.
    bool flushAtOnce;
};

inline constexpr std::array<SettingDef, 17> kSettings{{
    {Setting::Credits, "credits", SettingDef::Range::Count, 0, false, false},
    {Setting::Trophies, "trophies", SettingDef::Range::Count, 0, false, false},
    {Setting::Skin, "skin", SettingDef::Range::SkinIndex, 0, false, false},
    {Setting::HighScore, "highscore", SettingDef::Range::Count, 0, true, false},
    {Setting::Jumps, "jumps", SettingDef::Range::Count, 0, true, false},
    {Setting::LifetimeCredits, "lifetimeCredits", SettingDef::Range::Count, 0, true, false},
    {Setting::PerfectJumps, "perfectJumps", SettingDef::Range::Count, 0, true, false},
    {Setting::BestCombo, "bestCombo", SettingDef::Range::Count, 0, true, false},
    {Setting::TimesPlayed, "timesPlayed", SettingDef::Range::Count, 0, true, false},
    {Setting::TimesWatchedAd, "timesWatchedAd", SettingDef::Range::Count, 0, true, false},
    {Setting::HighestStack, "highestStack", SettingDef::Range::Count, 0, true, false},
    {Setting::ConsequentDays, "consequentDays", SettingDef::Range::Count, 0, false, false},
    {Setting::PreviousDay, "previousDay", SettingDef::Range::Text, 0, false, false},
    {Setting::MusicEnabled, "MusicEnabled", SettingDef::Range::Toggle, 1, false, true},
    {Setting::SoundEnabled, "SoundEnabled", SettingDef::Range::Toggle, 1, false, true},
    {Setting::VibrationEnabled, "VibrationEnabled", SettingDef::Range::Toggle, 1, false, true},
    // Once landed, always landed: the first-run prompt never comes back.
    {Setting::LandedOnce, "landedOnce", SettingDef::Range::Toggle, 0, true, false},
}};

constexpr const SettingDef& Def(Setting s) {
    return kSettings[static_cast<size_t>(s)];
}

constexpr bool SettingsInEnumOrder() {
    for (size_t i = 0; i < kSettings.size(); ++i)
        if (static_cast<size_t>(kSettings[i].id) != i) return false;
    return true;
}
static_assert(SettingsInEnumOrder(), "row i of kSettings must be Setting i");

}  // namespace to

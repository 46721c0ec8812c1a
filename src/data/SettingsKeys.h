// Every key the game keeps in the key-value settings store, in one table. Item keys ("1" to
// "62", one per owned skin) are the skin indexes themselves and are not listed.
#pragma once

#include <array>
#include <string_view>

namespace to {

struct SettingsKeys {
    // Through the persistent store.
    static constexpr std::string_view Credits = "credits";
    static constexpr std::string_view Trophies = "trophies";
    static constexpr std::string_view Skin = "skin";
    static constexpr std::string_view HighScore = "highscore";
    static constexpr std::string_view Jumps = "jumps";
    static constexpr std::string_view LifetimeCredits = "lifetimeCredits";
    static constexpr std::string_view PerfectJumps = "perfectJumps";
    static constexpr std::string_view BestCombo = "bestCombo";
    static constexpr std::string_view TimesPlayed = "timesPlayed";
    static constexpr std::string_view TimesWatchedAd = "timesWatchedAd";
    static constexpr std::string_view HighestStack = "highestStack";
    // Read and written in the settings store directly.
    static constexpr std::string_view ConsequentDays = "consequentDays";
    static constexpr std::string_view PreviousDay = "previousDay";
    // 1 on, 0 off; 1 when absent. Flushed as soon as they are switched.
    static constexpr std::string_view MusicEnabled = "MusicEnabled";
    static constexpr std::string_view SoundEnabled = "SoundEnabled";
    static constexpr std::string_view VibrationEnabled = "VibrationEnabled";
    // 1 once the player has landed on a box for the first time; the tap prompt ends for good.
    static constexpr std::string_view LandedOnce = "landedOnce";

    static constexpr std::array<std::string_view, 17> All{
        Credits,      Trophies,     Skin,         HighScore,        Jumps,        LifetimeCredits,
        PerfectJumps, BestCombo,    TimesPlayed,  TimesWatchedAd,   HighestStack, ConsequentDays,
        PreviousDay,  MusicEnabled, SoundEnabled, VibrationEnabled, LandedOnce};
};

}  // namespace to

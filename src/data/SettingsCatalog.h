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

// X(id, stored key, range, absent, onlyGrows, flushAtOnce). A setting is a stored value, not a
// loaded resource, so its rows carry no path.
//   absent: what a missing row reads as (integers only).
//   onlyGrows: progress; a file holding less than its last-good copy lost it.
//   flushAtOnce: switched by the player in the menu; a crash a moment later must not undo it.
#define TO_SETTINGS(X)                                                       \
    /* Through the persistent store. */                                      \
    X(Credits, "credits", Count, 0, false, false)                            \
    X(Trophies, "trophies", Count, 0, false, false)                          \
    X(Skin, "skin", SkinIndex, 0, false, false)                              \
    X(HighScore, "highscore", Count, 0, true, false)                         \
    X(Jumps, "jumps", Count, 0, true, false)                                 \
    X(LifetimeCredits, "lifetimeCredits", Count, 0, true, false)             \
    X(PerfectJumps, "perfectJumps", Count, 0, true, false)                   \
    X(BestCombo, "bestCombo", Count, 0, true, false)                         \
    X(TimesPlayed, "timesPlayed", Count, 0, true, false)                     \
    X(TimesWatchedAd, "timesWatchedAd", Count, 0, true, false)               \
    X(HighestStack, "highestStack", Count, 0, true, false)                   \
    /* Read and written in the settings store directly. */                   \
    X(ConsequentDays, "consequentDays", Count, 0, false, false)              \
    X(PreviousDay, "previousDay", Text, 0, false, false)                     \
    /* The menu's switches. */                                               \
    X(MusicEnabled, "MusicEnabled", Toggle, 1, false, true)                  \
    X(SoundEnabled, "SoundEnabled", Toggle, 1, false, true)                  \
    X(VibrationEnabled, "VibrationEnabled", Toggle, 1, false, true)          \
    /* Once landed, always landed: the first-run prompt never comes back. */ \
    X(LandedOnce, "landedOnce", Toggle, 0, true, false)

enum class Setting {
#define TO_SETTING_ID(id, key, range, absent, grows, flush) id,
    TO_SETTINGS(TO_SETTING_ID)
#undef TO_SETTING_ID
};

struct SettingDef {
    enum class Range {
        Count,      // 0 and up
        Toggle,     // 1 on, 0 off
        SkinIndex,  // an index of the skin catalogue
        Text,
    };
    Setting id;
    std::string_view symbol;  // "HighScore": how game code names it, Setting::HighScore
    std::string_view name;    // "highscore": the stored key
    Range range;
    int32_t absent;
    bool onlyGrows;
    bool flushAtOnce;
};

inline constexpr std::array kSettings{
#define TO_SETTING_ROW(id, key, range, absent, grows, flush) \
    SettingDef{Setting::id, #id, key, SettingDef::Range::range, absent, grows, flush},
    TO_SETTINGS(TO_SETTING_ROW)
#undef TO_SETTING_ROW
};

constexpr const SettingDef& Def(Setting s) {
    return kSettings[static_cast<size_t>(s)];
}

// The stored key, for the few places (tests, the store's schema) that name a row by its key.
constexpr std::string_view NameOf(Setting s) {
    return Def(s).name;
}

}  // namespace to

// The game's one-shot sound effects, declared once: the game plays them by id, the asset
// generator writes one clip per row and the tests check each is made, loads and is played.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace to {

// X(id, clip name): the clip is "Sounds/<name>".
#define TO_SOUND_EFFECTS(X)         \
    X(Purchase, "purchase1")        \
    X(Combo1, "sound_combo1")       \
    X(Combo2, "sound_combo2")       \
    X(Combo3, "sound_combo3")       \
    X(Combo4, "sound_combo4")       \
    X(Combo5, "sound_combo5")       \
    X(Jump, "jump5")                \
    X(Land, "land2")                \
    X(LandNoCombo, "land_nocombo2") \
    X(Death, "death2")              \
    X(CoinSuccess, "coin_success3") \
    X(CoinFailure, "coin_failure2") \
    X(HighScore, "highscore2")      \
    X(Refuse, "refuse1")

enum class SoundEffect {
#define TO_SOUND_ID(id, name) id,
    TO_SOUND_EFFECTS(TO_SOUND_ID)
#undef TO_SOUND_ID
};

struct SoundEffectDef {
    SoundEffect id;
    std::string_view symbol;  // "Jump": how game code names it, SoundEffect::Jump
    std::string_view name;    // "jump5"
    std::string_view path;    // "Sounds/jump5": what the clip is loaded by
};

inline constexpr std::array kSoundEffects{
#define TO_SOUND_ROW(id, name) SoundEffectDef{SoundEffect::id, #id, name, "Sounds/" name},
    TO_SOUND_EFFECTS(TO_SOUND_ROW)
#undef TO_SOUND_ROW
};

constexpr std::string_view NameOf(SoundEffect s) {
    return kSoundEffects[static_cast<size_t>(s)].name;
}

// The resource path a clip is loaded by; a constant, so that binding sounds allocates nothing.
constexpr std::string_view PathOf(SoundEffect s) {
    return kSoundEffects[static_cast<size_t>(s)].path;
}

}  // namespace to

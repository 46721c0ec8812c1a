// The game's one-shot sound effects, generated as 16-bit mono clips at 44100 Hz.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace to::assetgen {

struct NamedSound {
    std::string name;
    int sampleRate;
    std::vector<int16_t> samples;
};

inline constexpr int kEffectSampleRate = 44100;

// purchase1, sound_combo1 to sound_combo5, jump5, land2, land_nocombo2, death2,
// coin_success3, coin_failure2 and highscore2, all at the same loudness.
std::vector<NamedSound> MakeSoundEffects();

}  // namespace to::assetgen

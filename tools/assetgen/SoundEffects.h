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

// Every effect of the game's sound catalogue, in its order, all at the same loudness.
std::vector<NamedSound> MakeSoundEffects();

}  // namespace to::assetgen

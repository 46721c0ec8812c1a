// The menu and round music: two loops of the same length, tempo, key and chords, so the game
// can switch between them at the same playback position.
#pragma once

#include "SoundEffects.h"

namespace to::assetgen {

inline constexpr int kMusicSampleRate = 22050;
inline constexpr int kMusicBars = 8;
inline constexpr int kMusicBeatsPerMinute = 120;
// 8 bars of 4 beats at 120 beats a minute: exactly 16 s.
inline constexpr int kMusicSamples = kMusicSampleRate * 60 / kMusicBeatsPerMinute * 4 * kMusicBars;

// music_menu and music_game.
std::vector<NamedSound> MakeMusicTracks();

}  // namespace to::assetgen

// The menu and round music: two loops of the same length, tempo, key, form and chords, so the
// game can switch between them at the same playback position. Each runs through four sections
// of eight bars (a theme, a second theme, the theme varied, a quiet bridge) before it repeats.
#pragma once

#include "SoundEffects.h"

namespace to::assetgen {

inline constexpr int kMusicSampleRate = 22050;
inline constexpr int kMusicSectionBars = 8;
inline constexpr int kMusicSections = 4;
inline constexpr int kMusicBars = kMusicSectionBars * kMusicSections;
inline constexpr int kMusicBeatsPerMinute = 120;
// 32 bars of 4 beats at 120 beats a minute: exactly 64 s.
inline constexpr int kMusicSamples = kMusicSampleRate * 60 / kMusicBeatsPerMinute * 4 * kMusicBars;

// The catalogue's menu and round tracks, as samples; writing them out is the caller's.
std::vector<NamedSound> MakeMusicTracks();

}  // namespace to::assetgen

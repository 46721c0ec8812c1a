// The game's music tracks, declared once. The scene file names them as the music player's
// tracks; the asset generator writes them as loops of one length, so the game can switch from
// one to the other at the same position.
#pragma once

#include <array>
#include <string_view>

namespace to {

struct MusicTrackDef {
    std::string_view name;  // loaded as "Sounds/<name>"
};

inline constexpr std::array<MusicTrackDef, 2> kMusicTracks{{
    {"music_menu"},
    {"music_game"},
}};

}  // namespace to

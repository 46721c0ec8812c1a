// The game's music tracks, declared once. The scene file names them as the music player's
// tracks; the asset generator writes them as loops of one length, so the game can switch from
// one to the other at the same position.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace to {

// X(id, name): the track is "Sounds/<name>".
#define TO_MUSIC_TRACKS(X) \
    X(Menu, "music_menu")  \
    X(Game, "music_game")

enum class MusicTrack {
#define TO_MUSIC_ID(id, name) id,
    TO_MUSIC_TRACKS(TO_MUSIC_ID)
#undef TO_MUSIC_ID
};

struct MusicTrackDef {
    MusicTrack id;
    std::string_view symbol;  // "Menu": how game code names it, MusicTrack::Menu
    std::string_view name;    // "music_menu"
    std::string_view path;    // "Sounds/music_menu"
};

inline constexpr std::array kMusicTracks{
#define TO_MUSIC_ROW(id, name) MusicTrackDef{MusicTrack::id, #id, name, "Sounds/" name},
    TO_MUSIC_TRACKS(TO_MUSIC_ROW)
#undef TO_MUSIC_ROW
};

constexpr std::string_view NameOf(MusicTrack t) {
    return kMusicTracks[static_cast<size_t>(t)].name;
}

constexpr std::string_view PathOf(MusicTrack t) {
    return kMusicTracks[static_cast<size_t>(t)].path;
}

}  // namespace to

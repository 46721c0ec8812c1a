// The tags the game's code names. The scene file declares its own table; the game refuses a
// scene whose table differs from this one at load, so a renamed tag is found there and not as
// a look-up that silently finds nothing.
#pragma once

#include <array>
#include <string_view>

namespace to {

struct GameTags {
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view MenuController = "MenuController";
    static constexpr std::string_view Box = "box";
    static constexpr std::string_view Stack = "stack";
    static constexpr std::array<std::string_view, 4> All{Player, MenuController, Box, Stack};
};

}  // namespace to

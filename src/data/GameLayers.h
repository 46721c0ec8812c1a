// The layers the game's code names; the scene file's layer table must be this one, checked at
// load like the tags.
#pragma once

#include <array>
#include <string_view>

namespace to {

struct GameLayers {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Box = "box";
    static constexpr std::string_view Stack = "stack";
    static constexpr std::string_view Coin = "coin";
    static constexpr std::string_view Character = "character";
    static constexpr std::array<std::string_view, 5> All{Default, Box, Stack, Coin, Character};
};

}  // namespace to

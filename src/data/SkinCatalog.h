// The game's 63 skins, declared once: the registry builds its catalogue from these rows, the
// asset generator paints one texture per row and the tests check each texture is made and used.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/Skin.h"

namespace to {

class Achievements;
class IPersistentData;

// X(index, texture, price, achievement, seasonal group). Row i is skin i; its name is the index
// in decimal and its texture is loaded from "Textures/<texture>". A credit skin has a price and
// no achievement, an achievement skin the price -1 and the achievement that earns it.
#define TO_SKINS(X)                                  \
    X(0, "c_ninja", 0, "", None)                     \
    X(1, "c_robber", 25, "", None)                   \
    X(2, "c_hero", 25, "", None)                     \
    X(3, "c_pig", 50, "", None)                      \
    X(4, "c_chicken", 50, "", None)                  \
    X(5, "c_cow", 50, "", None)                      \
    X(6, "c_orange", 100, "", None)                  \
    X(7, "c_blueberry", 100, "", None)               \
    X(8, "c_strawberry", 100, "", None)              \
    X(9, "c_pug", 150, "", None)                     \
    X(10, "c_wolf", 150, "", None)                   \
    X(11, "c_catinbox", 150, "", None)               \
    X(12, "c_pudding", 200, "", None)                \
    X(13, "c_cake", 200, "", None)                   \
    X(14, "c_sushi", 200, "", None)                  \
    X(15, "c_bear", 250, "", None)                   \
    X(16, "c_fox", 250, "", None)                    \
    X(17, "c_hedgehog", 250, "", None)               \
    X(18, "c_tomato", 300, "", None)                 \
    X(19, "c_kiwi", 300, "", None)                   \
    X(20, "c_watermelon", 300, "", None)             \
    X(21, "c_7", 350, "", None)                      \
    X(22, "c_8", 350, "", None)                      \
    X(23, "c_99", 350, "", None)                     \
    X(24, "c_skull", -1, "games10", None)            \
    X(25, "c_skeleton", -1, "games100", None)        \
    X(26, "c_wash", -1, "jumps5000", None)           \
    X(27, "c_clock", -1, "perfectjumps5000", None)   \
    X(28, "c_speaker", -1, "ads50", None)            \
    X(29, "c_tv", -1, "ads100", None)                \
    X(30, "c_donkey", -1, "points100", None)         \
    X(31, "c_horse", -1, "points200", None)          \
    X(32, "c_bull", -1, "points300", None)           \
    X(33, "c_shinobi", -1, "combo20", None)          \
    X(34, "c_goldninja", -1, "combo30", None)        \
    X(35, "c_geisha", -1, "combo40", None)           \
    X(36, "c_earth", -1, "stack50", None)            \
    X(37, "c_moon", -1, "stack100", None)            \
    X(38, "c_mars", -1, "stack150", None)            \
    X(39, "c_car", 500, "", None)                    \
    X(40, "c_truck", 500, "", None)                  \
    X(41, "c_london", 500, "", None)                 \
    X(42, "c_bunny", 100, "", Easter)                \
    X(43, "c_chick", 100, "", Easter)                \
    X(44, "c_witch", 100, "", Easter)                \
    X(45, "c_piggybank", -1, "collect500", None)     \
    X(46, "c_chest", -1, "collect5000", None)        \
    X(47, "c_safe", -1, "collect20000", None)        \
    X(48, "c_chocbunny", 100, "", Easter)            \
    X(49, "c_eggchick", 100, "", Easter)             \
    X(50, "c_blackcat", 100, "", Easter)             \
    X(51, "c_wraith", -1, "games1000", None)         \
    X(52, "c_diablobull", -1, "points500", None)     \
    X(53, "c_samurai", -1, "combo50", None)          \
    X(54, "c_tennisball", 200, "", Summer)           \
    X(55, "c_squashball", 200, "", Summer)           \
    X(56, "c_volleyball", 200, "", Summer)           \
    X(57, "c_baseball", -1, "consequent3", Summer)   \
    X(58, "c_basketball", -1, "consequent5", Summer) \
    X(59, "c_handegg", -1, "consequent10", Summer)   \
    X(60, "c_mummy", 200, "", Halloween)             \
    X(61, "c_vampire", 200, "", Halloween)           \
    X(62, "c_nightbat", 200, "", Halloween)

struct SkinDef {
    int32_t index;
    std::string_view name;     // "42": the index in decimal, the skin's item key
    std::string_view texture;  // "c_bunny"
    std::string_view path;     // "Textures/c_bunny"
    int32_t price;
    std::string_view achievement;
    Skin::Season season;
};

inline constexpr std::array kSkins{
#define TO_SKIN_ROW(index, texture, price, ach, season) \
    SkinDef{index, #index, texture, "Textures/" texture, price, ach, Skin::Season::season},
    TO_SKINS(TO_SKIN_ROW)
#undef TO_SKIN_ROW
};

constexpr bool SkinsInIndexOrder() {
    for (size_t i = 0; i < kSkins.size(); ++i)
        if (kSkins[i].index != static_cast<int32_t>(i)) return false;
    return true;
}
static_assert(SkinsInIndexOrder(), "row i of the skin table must be skin i");

// The entries of the table, in order. A credit skin asks data for the balance and an achievement
// skin asks achievements for its progress; both must outlive the entries.
std::vector<std::unique_ptr<Skin>> MakeSkinData(const IPersistentData& data,
                                                const Achievements& achievements);

}  // namespace to

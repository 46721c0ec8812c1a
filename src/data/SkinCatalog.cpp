/*
 * Turns a constant table of 63 rows into skin objects, one per row and in table order. A skin's
 * name is its row number in decimal, and that name is also the key its ownership is stored under.
 * Position is therefore part of saved progress: a new skin belongs at the end, because inserting,
 * removing or moving a row would renumber others and attach stored purchases to the wrong skins.
 */
#include "data/SkinCatalog.h"

#include <cstdint>
#include <string>

namespace to {
namespace {

// Decides which class MakeSkinData builds: Credit gives Skin::Buy, Achievement gives Skin::Ach.
enum class Kind { Credit, Achievement };

// Each row fills the column its kind does not use with a placeholder, -1 or an empty string, which
// is not passed to the skin. Plain pointers and integers let the whole table be constexpr.
struct SkinRow {
    // Holds no folder: "c_pig" is loaded from "Textures/c_pig".
    const char* texture;
    Kind kind;
    // Row 0 costs 0, so that skin is available even with a balance of 0.
    int32_t price;            // credit skins only
    // Skin::Ach::IsAvailable looks the achievement up by this string, so its spelling must match
    // the name used there.
    const char* achievement;  // achievement skins only
};

// Row i is skin i. The seasonal groups are decided by index in Skin, not here.
// clang-format off
constexpr SkinRow Rows[] = {
    {"c_ninja",       Kind::Credit,         0, ""},                 // 0
    {"c_robber",      Kind::Credit,        25, ""},                 // 1
    {"c_hero",        Kind::Credit,        25, ""},                 // 2
    {"c_pig",         Kind::Credit,        50, ""},                 // 3
    {"c_chicken",     Kind::Credit,        50, ""},                 // 4
    {"c_cow",         Kind::Credit,        50, ""},                 // 5
    {"c_orange",      Kind::Credit,       100, ""},                 // 6
    {"c_blueberry",   Kind::Credit,       100, ""},                 // 7
    {"c_strawberry",  Kind::Credit,       100, ""},                 // 8
    {"c_pug",         Kind::Credit,       150, ""},                 // 9
    {"c_wolf",        Kind::Credit,       150, ""},                 // 10
    {"c_catinbox",    Kind::Credit,       150, ""},                 // 11
    {"c_pudding",     Kind::Credit,       200, ""},                 // 12
    {"c_cake",        Kind::Credit,       200, ""},                 // 13
    {"c_sushi",       Kind::Credit,       200, ""},                 // 14
    {"c_bear",        Kind::Credit,       250, ""},                 // 15
    {"c_fox",         Kind::Credit,       250, ""},                 // 16
    {"c_hedgehog",    Kind::Credit,       250, ""},                 // 17
    {"c_tomato",      Kind::Credit,       300, ""},                 // 18
    {"c_kiwi",        Kind::Credit,       300, ""},                 // 19
    {"c_watermelon",  Kind::Credit,       300, ""},                 // 20
    {"c_7",           Kind::Credit,       350, ""},                 // 21
    {"c_8",           Kind::Credit,       350, ""},                 // 22
    {"c_99",          Kind::Credit,       350, ""},                 // 23
    {"c_skull",       Kind::Achievement,   -1, "games10"},          // 24
    {"c_skeleton",    Kind::Achievement,   -1, "games100"},         // 25
    {"c_wash",        Kind::Achievement,   -1, "jumps5000"},        // 26
    {"c_clock",       Kind::Achievement,   -1, "perfectjumps5000"}, // 27
    {"c_speaker",     Kind::Achievement,   -1, "ads50"},            // 28
    {"c_tv",          Kind::Achievement,   -1, "ads100"},           // 29
    {"c_donkey",      Kind::Achievement,   -1, "points100"},        // 30
    {"c_horse",       Kind::Achievement,   -1, "points200"},        // 31
    {"c_bull",        Kind::Achievement,   -1, "points300"},        // 32
    {"c_shinobi",     Kind::Achievement,   -1, "combo20"},          // 33
    {"c_goldninja",   Kind::Achievement,   -1, "combo30"},          // 34
    {"c_geisha",      Kind::Achievement,   -1, "combo40"},          // 35
    {"c_earth",       Kind::Achievement,   -1, "stack50"},          // 36
    {"c_moon",        Kind::Achievement,   -1, "stack100"},         // 37
    {"c_mars",        Kind::Achievement,   -1, "stack150"},         // 38
    {"c_car",         Kind::Credit,       500, ""},                 // 39
    {"c_truck",       Kind::Credit,       500, ""},                 // 40
    {"c_london",      Kind::Credit,       500, ""},                 // 41
    {"c_bunny",       Kind::Credit,       100, ""},                 // 42
    {"c_chick",       Kind::Credit,       100, ""},                 // 43
    {"c_witch",       Kind::Credit,       100, ""},                 // 44
    {"c_piggybank",   Kind::Achievement,   -1, "collect500"},       // 45
    {"c_chest",       Kind::Achievement,   -1, "collect5000"},      // 46
    {"c_safe",        Kind::Achievement,   -1, "collect20000"},     // 47
    {"c_chocbunny",   Kind::Credit,       100, ""},                 // 48
    {"c_eggchick",    Kind::Credit,       100, ""},                 // 49
    {"c_blackcat",    Kind::Credit,       100, ""},                 // 50
    {"c_wraith",      Kind::Achievement,   -1, "games1000"},        // 51
    {"c_diablobull",  Kind::Achievement,   -1, "points500"},        // 52
    {"c_samurai",     Kind::Achievement,   -1, "combo50"},          // 53
    {"c_tennisball",  Kind::Credit,       200, ""},                 // 54
    {"c_squashball",  Kind::Credit,       200, ""},                 // 55
    {"c_volleyball",  Kind::Credit,       200, ""},                 // 56
    {"c_baseball",    Kind::Achievement,   -1, "consequent3"},      // 57
    {"c_basketball",  Kind::Achievement,   -1, "consequent5"},      // 58
    {"c_handegg",     Kind::Achievement,   -1, "consequent10"},     // 59
    {"c_mummy",       Kind::Credit,       200, ""},                 // 60
    {"c_vampire",     Kind::Credit,       200, ""},                 // 61
    {"c_nightbat",      Kind::Credit,       200, ""},                 // 62
};
// clang-format on

}  // namespace

// Every call builds a fresh set of objects, owned by the returned vector. They are held through
// base pointers because the two kinds are different classes, and Skin's virtual destructor lets
// them be destroyed that way.
std::vector<std::unique_ptr<Skin>> MakeSkinData() {
    std::vector<std::unique_ptr<Skin>> list;
    // Sets aside capacity without adding elements. The size must still be 0 when the loop starts,
    // since the names are derived from it; a resize here would make the first skin "63".
    list.reserve(std::size(Rows));
    for (const SkinRow& row : Rows) {
        // Before the push, the size equals the index of the current row: with three skins in the
        // list, the next row is "c_pig" and gets the name "3". Taking the name after the push
        // would shift every name by one.
        std::string name = std::to_string(list.size());
        if (row.kind == Kind::Credit) {
            list.push_back(std::make_unique<Skin::Buy>(name, row.texture, row.price));
        } else {
            // Row 24, "c_skull", comes through here with "games10". Its price column is ignored,
            // and the skin still reports -1 because the Skin constructor sets that value.
            list.push_back(std::make_unique<Skin::Ach>(name, row.texture, row.achievement));
        }
    }
    return list;
}

}  // namespace to

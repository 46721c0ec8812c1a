// Every texture painted on the character's layout: the 63 skins in catalogue order, then the
// placeholders shown for locked skins and the "error" look.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Image.h"

namespace to::assetgen {

struct NamedImage {
    std::string name;
    Image image;
};

inline constexpr int kSkinCount = 63;

// Texture names of the skin catalogue, index 0 to 62.
inline constexpr std::array<const char*, kSkinCount> kSkinTextureNames = {
    "c_ninja",      "c_robber",     "c_hero",       "c_pig",       "c_chicken",    "c_cow",
    "c_orange",     "c_blueberry",  "c_strawberry", "c_pug",       "c_wolf",       "c_catinbox",
    "c_pudding",    "c_cake",       "c_sushi",      "c_bear",      "c_fox",        "c_hedgehog",
    "c_tomato",     "c_kiwi",       "c_watermelon", "c_7",         "c_8",          "c_99",
    "c_skull",      "c_skeleton",   "c_wash",       "c_clock",     "c_speaker",    "c_tv",
    "c_donkey",     "c_horse",      "c_bull",       "c_shinobi",   "c_goldninja",  "c_geisha",
    "c_earth",      "c_moon",       "c_mars",       "c_car",       "c_truck",      "c_london",
    "c_bunny",      "c_chick",      "c_witch",      "c_piggybank", "c_chest",      "c_safe",
    "c_chocbunny",  "c_eggchick",   "c_blackcat",   "c_wraith",    "c_diablobull", "c_samurai",
    "c_tennisball", "c_squashball", "c_volleyball", "c_baseball",  "c_basketball", "c_handegg",
    "c_mummy",      "c_vampire",    "c_nightbat",
};

// The looks of locked skins by how they are obtained, and of an index beyond the catalogue.
inline constexpr std::array<const char*, 7> kPlaceholderTextureNames = {
    "c_egg", "c_grass", "c_halloween", "c_purchase", "c_achievement", "c_shop", "error",
};

// Paints the skins and then the placeholders, all 64 x 64. Fails with a message naming the
// first texture that has no design.
bool PaintCharacterTextures(std::vector<NamedImage>& out, std::string& error);

}  // namespace to::assetgen

// The game's textures besides the skins (which the skin catalogue names), declared once: the
// asset generator paints one image per row, and the tests check each is made, decodes and is
// used, by the scene file ("Textures/<name>") or by game code through the ids below.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace to {

struct TextureDef {
    std::string_view name;  // loaded as "Textures/<name>"
};

// Sprites and white interface icons, tinted by the scene: the scene file names each of them.
inline constexpr std::array<TextureDef, 14> kSpriteTextures{{
    {"coin"},
    {"particle"},
    {"particle_star"},
    {"ui_round"},
    {"ui_circle"},
    {"ui_play"},
    {"ui_music"},
    {"ui_music_off"},
    {"ui_sound"},
    {"ui_sound_off"},
    {"ui_store"},
    {"ui_star"},
    {"ui_video"},
    {"ui_outline"},
}};

// The character looks that are not a skin: locked skins by how they are obtained, and the look
// of an index beyond the catalogue. Painted on the character's layout like the skins.
#define TO_PLACEHOLDER_TEXTURES(X)  \
    X(Easter, "c_egg")              \
    X(Summer, "c_grass")            \
    X(Halloween, "c_halloween")     \
    X(Purchase, "c_purchase")       \
    X(Achievement, "c_achievement") \
    X(Shop, "c_shop")               \
    X(Error, "error")

enum class PlaceholderTexture {
#define TO_PLACEHOLDER_ID(id, name) id,
    TO_PLACEHOLDER_TEXTURES(TO_PLACEHOLDER_ID)
#undef TO_PLACEHOLDER_ID
};

struct PlaceholderTextureDef {
    PlaceholderTexture id;
    std::string_view symbol;  // "Easter": how game code names it, PlaceholderTexture::Easter
    std::string_view name;    // "c_egg"
};

inline constexpr std::array kPlaceholderTextures{
#define TO_PLACEHOLDER_ROW(id, name) PlaceholderTextureDef{PlaceholderTexture::id, #id, name},
    TO_PLACEHOLDER_TEXTURES(TO_PLACEHOLDER_ROW)
#undef TO_PLACEHOLDER_ROW
};

constexpr std::string_view NameOf(PlaceholderTexture t) {
    return kPlaceholderTextures[static_cast<size_t>(t)].name;
}

}  // namespace to

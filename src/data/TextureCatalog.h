// The game's textures besides the skins (which the skin catalogue names), declared once: the
// asset generator paints one image per row, and the tests check each is made, decodes and is
// used, by the scene file ("Textures/<name>") or by game code through the ids below.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace to {

// X(id, name): sprites and white interface icons, tinted by the scene; the scene file names
// each of them, loaded as "Textures/<name>".
#define TO_SPRITE_TEXTURES(X)           \
    X(Coin, "coin")                     \
    X(Particle, "particle")             \
    X(ParticleStar, "particle_star")    \
    X(Round, "ui_round")                \
    X(Circle, "ui_circle")              \
    X(Play, "ui_play")                  \
    X(Music, "ui_music")                \
    X(MusicOff, "ui_music_off")         \
    X(Sound, "ui_sound")                \
    X(SoundOff, "ui_sound_off")         \
    X(Vibration, "ui_vibration")        \
    X(VibrationOff, "ui_vibration_off") \
    X(Store, "ui_store")                \
    X(Star, "ui_star")                  \
    X(Video, "ui_video")                \
    X(Outline, "ui_outline")

enum class SpriteTexture {
#define TO_SPRITE_ID(id, name) id,
    TO_SPRITE_TEXTURES(TO_SPRITE_ID)
#undef TO_SPRITE_ID
};

struct TextureDef {
    SpriteTexture id;
    std::string_view symbol;  // "Coin": how game code names it, SpriteTexture::Coin
    std::string_view name;    // "coin"
    std::string_view path;    // "Textures/coin"
};

inline constexpr std::array kSpriteTextures{
#define TO_SPRITE_ROW(id, name) TextureDef{SpriteTexture::id, #id, name, "Textures/" name},
    TO_SPRITE_TEXTURES(TO_SPRITE_ROW)
#undef TO_SPRITE_ROW
};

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
    std::string_view path;    // "Textures/c_egg"
};

inline constexpr std::array kPlaceholderTextures{
#define TO_PLACEHOLDER_ROW(id, name) \
    PlaceholderTextureDef{PlaceholderTexture::id, #id, name, "Textures/" name},
    TO_PLACEHOLDER_TEXTURES(TO_PLACEHOLDER_ROW)
#undef TO_PLACEHOLDER_ROW
};

constexpr std::string_view NameOf(PlaceholderTexture t) {
    return kPlaceholderTextures[static_cast<size_t>(t)].name;
}

constexpr std::string_view PathOf(PlaceholderTexture t) {
    return kPlaceholderTextures[static_cast<size_t>(t)].path;
}

constexpr std::string_view NameOf(SpriteTexture t) {
    return kSpriteTextures[static_cast<size_t>(t)].name;
}

constexpr std::string_view PathOf(SpriteTexture t) {
    return kSpriteTextures[static_cast<size_t>(t)].path;
}

}  // namespace to

// Pixel fonts for the numbers and signs painted on skins and placeholders: a 3 x 5 font and a
// 5 x 7 one for the big digits.
#pragma once

#include <array>
#include <cstdint>

namespace to::assetgen {

inline constexpr int kGlyphWidth = 3;
inline constexpr int kGlyphHeight = 5;
inline constexpr int kBigGlyphWidth = 5;
inline constexpr int kBigGlyphHeight = 7;

// Rows top to bottom, the leftmost pixel in the highest bit (bit 2, or bit 4 for the big
// font); all zero for a character the font does not have.
std::array<uint8_t, kGlyphHeight> GlyphRows(char ch);
std::array<uint8_t, kBigGlyphHeight> BigGlyphRows(char ch);

}  // namespace to::assetgen

// The baked font files the asset generator writes and the game reads: for each size,
// <name>-<size>.png (a grey PNG of glyph coverage, square, its side only as large as the glyphs
// need) and <name>-<size>.glyphs, this layout, little-endian:
//   header  "TOGL", version, pixel height, atlas side, first code point, glyph count (u32 each),
//           ascent (f32)
//   glyphs  atlas rectangle x0 y0 x1 y1 (u16 each, pixels), quad offsets x0 y0 x1 y1 and advance
//           (f32 each, pixels, y down)
// Fonts are baked at build time so the game never runs a font parser over file data.
#pragma once

#include <cstddef>
#include <cstdint>

namespace to::font_atlas {

inline constexpr char kMagic[4] = {'T', 'O', 'G', 'L'};
inline constexpr uint32_t kVersion = 1;
inline constexpr size_t kHeaderBytes = 7 * 4;
inline constexpr size_t kGlyphBytes = 4 * 2 + 5 * 4;
// Printable ASCII and Latin-1; the control block 127..159 is baked but never drawn.
inline constexpr uint32_t kFirst = 32, kLast = 255, kCount = kLast - kFirst + 1;
inline constexpr int kMaxAtlasSide = 4096;
// The line heights text is baked at; text between two steps scales the next one up.
inline constexpr int kSizes[] = {12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128, 160};

}  // namespace to::font_atlas

// The baked font files the asset generator writes and the game reads: for each size,
// <name>-<size>.png (a grey PNG, square, its side only as large as the glyphs need) and
// <name>-<size>.glyphs, this layout, little-endian:
//   header  "TOGL", version, pixel height, atlas side, first code point, glyph count (u32 each),
//           ascent, distance range (f32 each)
//   glyphs  atlas rectangle x0 y0 x1 y1 (u16 each, pixels), quad offsets x0 y0 x1 y1 and advance
//           (f32 each, pixels, y down)
// The atlas holds each glyph's signed distance to its outline rather than its coverage: a texel
// of byte b lies (b / 255 - 0.5) * range atlas pixels inside the outline (outside when
// negative). So one size draws sharp at any scale, and an outline ring is a second threshold of
// the same texel rather than the glyph stamped round a circle. Each glyph's rectangle and quad
// reach half the range beyond its ink, so a ring that wide has room.
// Fonts are baked at build time so the game never runs a font parser over file data.
#pragma once

#include <cstddef>
#include <cstdint>

namespace to::font_atlas {

inline constexpr char kMagic[4] = {'T', 'O', 'G', 'L'};
inline constexpr uint32_t kVersion = 2;
inline constexpr size_t kHeaderBytes = 8 * 4;
inline constexpr size_t kGlyphBytes = 4 * 2 + 5 * 4;
// Printable ASCII and Latin-1; the control block 127..159 has no glyph and is never drawn.
inline constexpr uint32_t kFirst = 32, kLast = 255, kCount = kLast - kFirst + 1;
inline constexpr int kMaxAtlasSide = 4096;
// The line heights text is baked at; text shows at any size from the nearest one at or above
// its own, else the largest.
inline constexpr int kSizes[] = {48};
// The distance range baked, as a share of the line height: a ring of up to a sixth of the line
// height, with a pixel's smoothing beyond it at the smallest text drawn, fits.
inline constexpr float kRangePerPixelHeight = 1.0f / 3.0f;

}  // namespace to::font_atlas

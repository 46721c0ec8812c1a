// A font at one pixel size, baked at build time into an atlas of each glyph's distance to its
// outline and the glyphs' metrics (the layout is in FontAtlasFormat.h): printable ASCII and
// Latin-1. Layout works in atlas pixels; callers scale to their own units.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace to {

class Font {
  public:
    struct Glyph {
        // Quad corners relative to the pen on the baseline, in pixels, y down.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Atlas coordinates, 0 to 1, v down.
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
    };

    // Reads a baked size from the bytes of its .glyphs file and of its atlas PNG. Every count,
    // size and rectangle is checked against the atlas, so a damaged or hostile pair gives null
    // with one line in `error`, never a read outside the data.
    static std::unique_ptr<Font> Parse(const uint8_t* glyphs, size_t glyphsSize,
                                       const uint8_t* atlasPng, size_t atlasPngSize,
                                       std::string* error);

    int PixelHeight() const { return pixelHeight; }
    // Distance from the top of a line to its baseline, in pixels.
    float Ascent() const { return ascent; }
    int AtlasSize() const { return atlasSize; }
    // Atlas pixels between the distances bytes 0 and 255 stand for; the middle byte lies on
    // the outline, higher ones inside.
    float DistanceRange() const { return range; }
    // One byte of distance a pixel, rows from the top; empty once released.
    const std::vector<uint8_t>& Atlas() const { return atlas; }
    // Frees the pixels once they are on the GPU.
    void ReleaseAtlas() { std::vector<uint8_t>().swap(atlas); }
    // The glyph of a code point; '?' for one the atlas lacks.
    const Glyph& Get(uint32_t codepoint) const;
    // Width of one line in pixels (stops at a line break).
    float LineWidth(std::string_view utf8) const;

    // Decodes one UTF-8 code point at `i` and moves `i` past it; a bad byte reads as '?'.
    static uint32_t NextCodepoint(std::string_view text, size_t& i);

  private:
    struct Made {};  // only Parse makes fonts

  public:
    explicit Font(Made) {}

  private:
    int pixelHeight = 0;
    float ascent = 0;
    float range = 1;
    int atlasSize = 0;
    std::vector<uint8_t> atlas;
    std::vector<Glyph> glyphs;  // every code point of the format's range
};

}  // namespace to

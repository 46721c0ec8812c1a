// A TrueType font baked into a glyph atlas at one pixel size (stb_truetype): printable ASCII and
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

    // Bakes `fontFile` (the bytes of a .ttf) at `pixelHeight`; null with a line in `error` when
    // the bytes are no font or the atlas cannot hold the glyphs.
    static std::unique_ptr<Font> Bake(std::shared_ptr<const std::vector<uint8_t>> fontFile,
                                      int pixelHeight, std::string* error);

    int PixelHeight() const { return pixelHeight; }
    // Distance from the top of a line to its baseline, in pixels.
    float Ascent() const { return ascent; }
    int AtlasSize() const { return atlasSize; }
    // One byte of coverage a pixel, rows from the top.
    const std::vector<uint8_t>& Atlas() const { return atlas; }
    // The glyph of a code point; '?' for one the atlas lacks.
    const Glyph& Get(uint32_t codepoint) const;
    // Width of one line in pixels (stops at a line break).
    float LineWidth(std::string_view utf8) const;

    // Decodes one UTF-8 code point at `i` and moves `i` past it; a bad byte reads as '?'.
    static uint32_t NextCodepoint(std::string_view text, size_t& i);

  private:
    struct Made {};  // only Bake makes fonts

  public:
    explicit Font(Made) {}

  private:
    static constexpr uint32_t kFirst = 32, kLast = 255;
    int pixelHeight = 0;
    float ascent = 0;
    int atlasSize = 0;
    std::vector<uint8_t> atlas;
    std::vector<Glyph> glyphs;  // kFirst..kLast
};

}  // namespace to

/*
 * Turns a baked glyph table and its atlas image into a font, then answers glyph and width queries
 * from it. Parse checks the header, then each glyph, then the image, and hands the font over only
 * when all of them pass; a failure on the way destroys the half-filled one. LineWidth decodes text
 * through NextCodepoint and looks each result up with Get, which turns what the table lacks into
 * '?', so the index stays within the table.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/render/FontAtlasFormat.h"
#include "platform/render/PngImage.h"

namespace to {
namespace {

namespace fa = font_atlas;

// Reads little-endian fields in order; the caller has checked the total size first.
struct Reader {
    const uint8_t* p;
    uint32_t U16() {
        const uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8;
        p += 2;
        return v;
    }
    uint32_t U32() {
        // The low half is read in a statement of its own because the operands of | have no fixed
        // order, and each U16 call moves the pointer.
        const uint32_t lo = U16();
        return lo | U16() << 16;
    }
    float F32() { return std::bit_cast<float>(U32()); }
};

}  // namespace

std::unique_ptr<Font> Font::Parse(const uint8_t* glyphData, size_t glyphsSize,
                                  const uint8_t* atlasPng, size_t atlasPngSize,
                                  std::string* error) {
    const auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // 32 header bytes plus 224 glyphs of 28 bytes each, 6304 in all.
    constexpr size_t kExpected = fa::kHeaderBytes + fa::kCount * fa::kGlyphBytes;
    if (!glyphData || glyphsSize < fa::kHeaderBytes ||
        !std::equal(fa::kMagic, fa::kMagic + 4, glyphData))
        return fail("not a glyph file");
    Reader in{glyphData + 4};
    const uint32_t version = in.U32(), px = in.U32(), side = in.U32(), first = in.U32(),
                   count = in.U32();
    const float ascent = in.F32(), range = in.F32();
    // Version and glyph range are tested before the total size, so a file of another layout is
    // reported as that rather than as a wrong length.
    if (version != fa::kVersion) return fail("glyph file version " + std::to_string(version));
    if (first != fa::kFirst || count != fa::kCount)
        return fail("glyph file covers " + std::to_string(count) + " code points from " +
                    std::to_string(first) + ", not Latin-1");
    // The glyph loop reads without bounds checks and relies on this exact size.
    if (glyphsSize != kExpected)
        return fail("glyph file is " + std::to_string(glyphsSize) + " bytes, not " +
                    std::to_string(kExpected));
    if (px < 4 || px > 256 || side < 1 || side > uint32_t(fa::kMaxAtlasSide))
        return fail("glyph file size " + std::to_string(px) + " px on a " + std::to_string(side) +
                    " px atlas is out of range");
    // No glyph reaches further than a few line heights from its pen.
    const float reach = 4.0f * float(px);
    // At 48 px the reach is 192 pixels either way.
    const auto sane = [reach](float v) { return std::isfinite(v) && std::fabs(v) <= reach; };
    if (!sane(ascent)) return fail("glyph file ascent is out of range");
    // A range under a pixel would make every edge a step; one past the line height reads
    // nothing the glyphs hold.
    if (!std::isfinite(range) || range < 1.0f || range > float(px))
        return fail("glyph file distance range is out of range");

    auto font = std::make_unique<Font>(Made{});
    font->pixelHeight = int(px);
    font->ascent = ascent;
    font->range = range;
    font->atlasSize = int(side);
    font->glyphs.resize(fa::kCount);
    const float inv = 1.0f / float(side);
    for (uint32_t i = 0; i < fa::kCount; ++i) {
        const uint32_t ax0 = in.U16(), ay0 = in.U16(), ax1 = in.U16(), ay1 = in.U16();
        // Initialisers in one declaration run from left to right, so these reads follow the file's
        // field order.
        const float x0 = in.F32(), y0 = in.F32(), x1 = in.F32(), y1 = in.F32(), adv = in.F32();
        // Equal edges pass, so a glyph may have an empty rectangle; with the edges in order,
        // testing the far ones against the side is enough.
        if (ax0 > ax1 || ay0 > ay1 || ax1 > side || ay1 > side)
            return fail("glyph " + std::to_string(fa::kFirst + i) + " lies outside the atlas");
        if (!sane(x0) || !sane(y0) || !sane(x1) || !sane(y1) || !sane(adv))
            return fail("glyph " + std::to_string(fa::kFirst + i) + " has a size out of range");
        font->glyphs[i] = {
            x0, y0, x1, y1, float(ax0) * inv, float(ay0) * inv, float(ax1) * inv, float(ay1) * inv,
            adv};
    }

    PngImage image;
    std::string why;
    if (!PngImage::DecodeGrey(atlasPng, atlasPngSize, image, &why)) return fail("atlas: " + why);
    // The atlas coordinates were divided by the header's side, and the texture upload takes
    // AtlasSize for both dimensions, so an image of another size would not match either.
    if (image.width != int(side) || image.height != int(side))
        return fail("atlas is " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                    ", the glyph file says " + std::to_string(side) + " a side");
    font->atlas = std::move(image.rgba);
    return font;
}

const Font::Glyph& Font::Get(uint32_t codepoint) const {
    if (codepoint < fa::kFirst || codepoint > fa::kLast || (codepoint >= 127 && codepoint < 160))
        codepoint = '?';
    // The table starts at code point 32, so '?' (63) is entry 31.
    return glyphs[codepoint - fa::kFirst];
}

float Font::LineWidth(std::string_view utf8) const {
    float width = 0;
    // There is no increment here because NextCodepoint moves i by at least one byte, even on bad
    // input.
    for (size_t i = 0; i < utf8.size();) {
        uint32_t c = NextCodepoint(utf8, i);
        if (c == '\n') break;
        width += Get(c).advance;
    }
    return width;
}

// The caller must keep i below text.size(), since the lead byte is read before any length check.
uint32_t Font::NextCodepoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    // Counts the continuation bytes from the lead's top bits: 110 means one, 1110 two, 11110
    // three. A stray continuation byte or any other pattern gives -1.
    int extra = lead < 0x80         ? 0
                : (lead >> 5) == 6  ? 1
                : (lead >> 4) == 14 ? 2
                : (lead >> 3) == 30 ? 3
                                    : -1;
    // A sequence cut off by the end of the text uses up only its lead byte.
    if (extra < 0 || i + size_t(extra) >= text.size()) {
        ++i;
        return extra == 0 ? lead : '?';
    }
    // The mask keeps the lead's payload: five bits for one extra byte, four for two, three for
    // three. The bytes C3 A9 give 3, then 3 << 6 | 0x29 = 233.
    uint32_t c = extra == 0 ? lead : lead & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        const uint8_t b = byte(i + size_t(k));
        if ((b & 0xc0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is decoded afresh on
            // the next call.
            ++i;
            return '?';
        }
        c = (c << 6) | (b & 0x3f);
    }
    i += size_t(extra) + 1;
    return c;
}

}  // namespace to

#include "platform/render/Font.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace to {

std::unique_ptr<Font> Font::Bake(std::shared_ptr<const std::vector<uint8_t>> fontFile,
                                 int pixelHeight, std::string* error) {
    if (!fontFile || fontFile->size() < 12) {
        if (error) *error = "not a TrueType font";
        return nullptr;
    }
    const unsigned char* data = fontFile->data();
    stbtt_fontinfo info;
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&info, data, offset)) {
        if (error) *error = "not a TrueType font";
        return nullptr;
    }
    pixelHeight = pixelHeight < 4 ? 4 : (pixelHeight > 256 ? 256 : pixelHeight);
    auto font = std::make_unique<Font>(Made{});
    font->pixelHeight = pixelHeight;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->ascent =
        static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, float(pixelHeight));

    const int count = int(kLast - kFirst + 1);
    std::vector<stbtt_packedchar> packed(static_cast<size_t>(count));
    // The smallest square atlas that holds every glyph at this size.
    for (int size = 256; size <= 4096; size *= 2) {
        font->atlas.assign(size_t(size) * size_t(size), 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, font->atlas.data(), size, size, 0, 1, nullptr)) break;
        const bool fits = stbtt_PackFontRange(&pack, data, 0, float(pixelHeight), int(kFirst),
                                              count, packed.data()) != 0;
        stbtt_PackEnd(&pack);
        if (fits) {
            font->atlasSize = size;
            break;
        }
    }
    if (font->atlasSize == 0) {
        if (error)
            *error = "the glyphs do not fit an atlas at " + std::to_string(pixelHeight) + " px";
        return nullptr;
    }
    const float inv = 1.0f / float(font->atlasSize);
    font->glyphs.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        const stbtt_packedchar& p = packed[size_t(i)];
        Glyph& g = font->glyphs[size_t(i)];
        g.x0 = p.xoff;
        g.y0 = p.yoff;
        g.x1 = p.xoff2;
        g.y1 = p.yoff2;
        g.u0 = p.x0 * inv;
        g.v0 = p.y0 * inv;
        g.u1 = p.x1 * inv;
        g.v1 = p.y1 * inv;
        g.advance = p.xadvance;
    }
    return font;
}

const Font::Glyph& Font::Get(uint32_t codepoint) const {
    if (codepoint < kFirst || codepoint > kLast || (codepoint >= 127 && codepoint < 160))
        codepoint = '?';
    return glyphs[codepoint - kFirst];
}

float Font::LineWidth(std::string_view utf8) const {
    float width = 0;
    for (size_t i = 0; i < utf8.size();) {
        uint32_t c = NextCodepoint(utf8, i);
        if (c == '\n') break;
        width += Get(c).advance;
    }
    return width;
}

uint32_t Font::NextCodepoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    int extra = lead < 0x80         ? 0
                : (lead >> 5) == 6  ? 1
                : (lead >> 4) == 14 ? 2
                : (lead >> 3) == 30 ? 3
                                    : -1;
    if (extra < 0 || i + size_t(extra) >= text.size()) {
        ++i;
        return extra == 0 ? lead : '?';
    }
    uint32_t c = extra == 0 ? lead : lead & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        const uint8_t b = byte(i + size_t(k));
        if ((b & 0xc0) != 0x80) {
            ++i;
            return '?';
        }
        c = (c << 6) | (b & 0x3f);
    }
    i += size_t(extra) + 1;
    return c;
}

}  // namespace to

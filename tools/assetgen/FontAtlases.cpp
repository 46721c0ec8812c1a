#include "FontAtlases.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>

#include "Image.h"
#include "platform/render/FontAtlasFormat.h"

// The rectangle packer comes first so that the font baker packs by height, not in code point
// order row by row, which leaves most of an atlas empty.
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace to::assetgen {
namespace {

namespace fa = to::font_atlas;

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
void PutFloat(std::vector<uint8_t>& out, float v) {
    Put32(out, std::bit_cast<uint32_t>(v));
}

// Glyphs stay a pixel apart so that filtering never blends in a neighbour.
constexpr int kPadding = 1;
// Atlas sides are tried in these steps; any side uploads, as the game unpacks rows byte-aligned.
constexpr int kSideStep = 4;

// The side of the smallest square atlas the packer fits every glyph at `px` into, or 0 when none
// up to the largest atlas does. The game uploads the whole square, so every row saved is memory
// saved for as long as text of that size shows.
int SmallestSide(const stbtt_fontinfo& info, float px) {
    std::vector<stbrp_rect> rects(fa::kCount);
    stbtt_pack_range range{};
    range.font_size = px;
    range.first_unicode_codepoint_in_range = int(fa::kFirst);
    range.num_chars = int(fa::kCount);
    // Glyph boxes do not depend on the atlas: gather them once, then only place them.
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, nullptr, fa::kMaxAtlasSide, fa::kMaxAtlasSide, 0, kPadding,
                         nullptr))
        return 0;
    const int n = stbtt_PackFontRangesGatherRects(&pack, &info, &range, 1, rects.data());
    stbtt_PackEnd(&pack);
    rects.resize(size_t(n));
    // No square smaller than the glyphs' total area holds them.
    double area = 0;
    for (const stbrp_rect& r : rects) area += double(r.w) * double(r.h);
    const int least = std::max(kSideStep, int(std::sqrt(area)) / kSideStep * kSideStep);
    for (int side = least; side <= fa::kMaxAtlasSide; side += kSideStep) {
        if (!stbtt_PackBegin(&pack, nullptr, side, side, 0, kPadding, nullptr)) return 0;
        stbtt_PackFontRangesPackRects(&pack, rects.data(), n);
        stbtt_PackEnd(&pack);
        if (std::all_of(rects.begin(), rects.end(),
                        [](const stbrp_rect& r) { return r.was_packed != 0; }))
            return side;
    }
    return 0;
}

}  // namespace

bool BakeFontAtlases(const std::string& ttfPath, const std::string& name,
                     std::vector<GeneratedFile>& out, std::string& error) {
    std::ifstream in(ttfPath, std::ios::binary);
    const std::vector<uint8_t> ttf((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    const int offset = ttf.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(ttf.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, ttf.data(), offset)) {
        error = ttfPath + ": cannot read the font (scripts/deps installs fonts-dejavu-core)";
        return false;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    std::vector<stbtt_packedchar> chars(fa::kCount);
    for (const int px : fa::kSizes) {
        // The packer is deterministic: the same glyphs land where they fitted when measured.
        const int side = SmallestSide(info, float(px));
        std::vector<uint8_t> atlas(size_t(side) * size_t(side), 0);
        stbtt_pack_context pack;
        bool packed =
            side > 0 && stbtt_PackBegin(&pack, atlas.data(), side, side, 0, kPadding, nullptr);
        if (packed) {
            packed = stbtt_PackFontRange(&pack, ttf.data(), 0, float(px), int(fa::kFirst),
                                         int(fa::kCount), chars.data());
            stbtt_PackEnd(&pack);
        }
        if (!packed) {
            error = ttfPath + ": the glyphs do not fit an atlas at " + std::to_string(px) + " px";
            return false;
        }
        std::vector<uint8_t> glyphs(fa::kMagic, fa::kMagic + 4);
        for (uint32_t v : {fa::kVersion, uint32_t(px), uint32_t(side), fa::kFirst, fa::kCount})
            Put32(glyphs, v);
        PutFloat(glyphs, float(ascent) * stbtt_ScaleForPixelHeight(&info, float(px)));
        for (const stbtt_packedchar& p : chars) {
            for (unsigned short v : {p.x0, p.y0, p.x1, p.y1}) Put16(glyphs, v);
            for (float v : {p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance}) PutFloat(glyphs, v);
        }
        const std::string base = "Fonts/" + name + "-" + std::to_string(px);
        out.push_back({base + ".png", Image::EncodePng(side, side, 1, atlas.data())});
        out.push_back({base + ".glyphs", std::move(glyphs)});
    }
    return true;
}

}  // namespace to::assetgen

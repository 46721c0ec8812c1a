#include "FontAtlases.h"

#include <bit>
#include <fstream>
#include <iterator>

#include "Image.h"
#include "platform/render/FontAtlasFormat.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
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
    std::vector<stbtt_packedchar> packed(fa::kCount);
    for (const int px : fa::kSizes) {
        // The smallest square atlas that holds every glyph at this size.
        std::vector<uint8_t> atlas;
        int side = 0;
        for (int size = 256; size <= fa::kMaxAtlasSide && side == 0; size *= 2) {
            atlas.assign(size_t(size) * size_t(size), 0);
            stbtt_pack_context pack;
            if (!stbtt_PackBegin(&pack, atlas.data(), size, size, 0, 1, nullptr)) break;
            if (stbtt_PackFontRange(&pack, ttf.data(), 0, float(px), int(fa::kFirst),
                                    int(fa::kCount), packed.data()))
                side = size;
            stbtt_PackEnd(&pack);
        }
        if (side == 0) {
            error = ttfPath + ": the glyphs do not fit an atlas at " + std::to_string(px) + " px";
            return false;
        }
        std::vector<uint8_t> glyphs(fa::kMagic, fa::kMagic + 4);
        for (uint32_t v : {fa::kVersion, uint32_t(px), uint32_t(side), fa::kFirst, fa::kCount})
            Put32(glyphs, v);
        PutFloat(glyphs, float(ascent) * stbtt_ScaleForPixelHeight(&info, float(px)));
        for (const stbtt_packedchar& p : packed) {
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

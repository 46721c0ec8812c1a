// Baked fonts from outside: a glyph file and its atlas either make a font whose glyphs stay
// inside the atlas, or give one error line. The input is the glyph file, whose size the format
// fixes, followed by the atlas PNG.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/Font.h"
#include "platform/render/FontAtlasFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fa = to::font_atlas;
    constexpr size_t kGlyphFileBytes = fa::kHeaderBytes + fa::kCount * fa::kGlyphBytes;
    const size_t glyphBytes = std::min(size, kGlyphFileBytes);
    std::string error;
    std::unique_ptr<to::Font> font =
        to::Font::Parse(data, glyphBytes, data + glyphBytes, size - glyphBytes, &error);
    if (!font) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (font->Atlas().size() != size_t(font->AtlasSize()) * size_t(font->AtlasSize())) std::abort();
    // The text shader divides by neither, but a range outside this draws no edge at all.
    if (!(font->DistanceRange() >= 1.0f && font->DistanceRange() <= float(font->PixelHeight())))
        std::abort();
    for (uint32_t c = 0; c < 300; ++c) {
        const to::Font::Glyph& g = font->Get(c);
        if (!(g.u0 >= 0 && g.u0 <= g.u1 && g.u1 <= 1 && g.v0 >= 0 && g.v0 <= g.v1 && g.v1 <= 1))
            std::abort();
    }
    font->LineWidth("Tall Order \xc3\xa9\xff\n");
    return 0;
}

/*
 * Checks how baked font files are read, measured and refused. The helpers load one size's glyph
 * table and atlas picture from the asset folder into byte vectors, and the tests hand those bytes
 * to the parser, either as they are or damaged by a small function working on a copy. The last
 * test goes one level up: it writes broken files into a temporary folder and asks a cache for
 * them, counting the error lines that come out. The parser tests need the build's baked assets;
 * without them the byte vectors are empty and parsing is refused.
 */
#include "platform/render/Font.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "data/LogCapture.h"
#include "platform/render/FontAtlasFormat.h"
#include "platform/render/FontCache.h"
#include "platform/render/PngImage.h"

namespace to {
namespace {

namespace fs = std::filesystem;
namespace fa = font_atlas;

// Decodes a string to its end and compares the list of codepoints. A bad byte costs one '?' and
// decoding resumes at the next byte, so "\xc3(" gives '?' and then '(' instead of swallowing the
// bracket.
TEST(FontCodepoints, DecodesUtf8AndReadsBadBytesAsQuestionMarks) {
    struct Case {
        std::string text;
        std::vector<uint32_t> codepoints;
    };
    const Case cases[] = {
        {"Ab", {'A', 'b'}},
        {"\xc3\xa9", {0xe9}},              // é
        {"\xe2\x80\x93x", {0x2013, 'x'}},  // en dash
        {"\xf0\x9f\x98\x80", {0x1f600}},   // four bytes
        {"\xc3", {'?'}},                   // cut short at the end
        {"\xc3(", {'?', '('}},             // continuation missing
        {"\x80z", {'?', 'z'}},             // stray continuation byte
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> got;
        // The loop has no step of its own: NextCodepoint moves i forward through its reference,
        // and must do so even on a bad byte or the loop would not end.
        for (size_t i = 0; i < c.text.size();) got.push_back(Font::NextCodepoint(c.text, i));
        EXPECT_EQ(got, c.codepoints) << c.text;
    }
}

// A file that cannot be opened gives an empty vector, not a failure; callers tell a missing file
// by that.
std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A variable that is set but empty counts as unset, and the fallback is relative to the working
// directory.
fs::path Assets() {
    const char* root = std::getenv("TALLORDER_ASSETS");
    return root && *root ? root : "assets";
}

// The files the build baked for one size.
struct Baked {
    std::vector<uint8_t> glyphs, atlas;
    // Reads without checking, so a missing file shows up later as an empty vector that Parse
    // refuses.
    explicit Baked(int px) {
        const fs::path base = Assets() / ("Fonts/DejaVuSans-Bold-" + std::to_string(px));
        glyphs = Bytes(base.string() + ".glyphs");
        atlas = Bytes(base.string() + ".png");
    }
    std::unique_ptr<Font> Parse(std::string* error) const {
        return Font::Parse(glyphs.data(), glyphs.size(), atlas.data(), atlas.size(), error);
    }
};

TEST(Font, EveryBakedSizeLoadsAndMeasuresLines) {
    for (int px : fa::kSizes) {
        const Baked baked(px);
        std::string error;
        auto font = baked.Parse(&error);
        ASSERT_TRUE(font) << px << ": " << error;
        EXPECT_EQ(font->PixelHeight(), px);
        // One byte per texel, in a square atlas.
        EXPECT_EQ(font->Atlas().size(), size_t(font->AtlasSize()) * size_t(font->AtlasSize()));
        EXPECT_GT(font->Ascent(), static_cast<float>(px) * 0.5f);
        EXPECT_LT(font->Ascent(), float(px));
        const float one = font->LineWidth("W");
        EXPECT_GT(one, 0.0f);
        // The second line is the longer one on purpose: a width taken from the widest line would
        // be 4 * one, and one that ran past the break 6 * one.
        EXPECT_FLOAT_EQ(font->LineWidth("WW\nWWWW"), 2 * one) << "stops at the line break";
        // Outside Latin-1 draws as '?', never out of the table.
        EXPECT_FLOAT_EQ(font->LineWidth("\xe2\x80\x93"), font->LineWidth("?"));
        EXPECT_GT(font->LineWidth("\xc3\xa9"), 0.0f) << "Latin-1 is baked";
        // The glyph of 'W' has ink where its rectangle says.
        const Font::Glyph& w = font->Get('W');
        // Glyph rectangles are stored as fractions of the atlas side, so multiplying by the side
        // gives texel columns and rows.
        const int side = font->AtlasSize();
        int ink = 0;
        for (int y = int(w.v0 * static_cast<float>(side)); y < int(w.v1 * static_cast<float>(side));
             ++y)
            for (int x = int(w.u0 * static_cast<float>(side));
                 x < int(w.u1 * static_cast<float>(side)); ++x)
                ink += font->Atlas()[size_t(y) * size_t(side) + size_t(x)] > 128;
        EXPECT_GT(ink, px) << px;
        // Must come after the ink count, which still reads the atlas.
        font->ReleaseAtlas();
        EXPECT_TRUE(font->Atlas().empty());
    }
}

// Writes v with its lowest byte first, the order of the glyph file: 100000 (0x186a0) becomes a0 86
// 01 00. The vector must already hold four bytes from `at`.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + size_t(k)] = uint8_t(v >> (8 * k));
}
// Byte offset of a glyph's record, counted from the end of the header. The codepoint must not be
// below kFirst, as the unsigned subtraction would wrap.
size_t GlyphAt(uint32_t codepoint) {
    return fa::kHeaderBytes + (codepoint - fa::kFirst) * fa::kGlyphBytes;
}

// Breaks one thing at a time in a good pair of files and expects a refusal whose single line holds
// the matching reason.
TEST(Font, RefusesDamagedFilesWithOneReason) {
    const Baked good(fa::kSizes[0]);
    ASSERT_FALSE(good.glyphs.empty()) << "the build bakes the fonts into " << Assets();
    // An atlas of the right size in colour: read as one channel it would show only its red.
    const int side = good.glyphs[12] | good.glyphs[13] << 8;
    const fs::path colourPath = fs::temp_directory_path() / "tallorder_font_colour_atlas.png";
    const std::vector<uint8_t> white(size_t(side) * size_t(side) * 4, 255);
    ASSERT_TRUE(PngImage::Write(colourPath.string(), side, side, white.data(), nullptr));
    const std::vector<uint8_t> colour = Bytes(colourPath);
    fs::remove(colourPath);
    struct Case {
        const char* name;
        std::function<void(Baked&)> damage;
        const char* reason;
    };
    // The header fields these cases overwrite are: version at 4, pixel height at 8, atlas side at
    // 12, first codepoint at 16, glyph count at 20, ascent at 24 and distance range at 28. Ascent
    // is held as the bits of a float, hence the bit_cast.
    const Case cases[] = {
        {"empty", [](Baked& b) { b.glyphs.clear(); }, "not a glyph file"},
        {"bad magic", [](Baked& b) { b.glyphs[0] = 'X'; }, "not a glyph file"},
        {"header only", [](Baked& b) { b.glyphs.resize(fa::kHeaderBytes); }, "bytes, not"},
        {"truncated", [](Baked& b) { b.glyphs.resize(b.glyphs.size() - 1); }, "bytes, not"},
        {"trailing bytes", [](Baked& b) { b.glyphs.push_back(0); }, "bytes, not"},
        {"version", [](Baked& b) { Put32(b.glyphs, 4, 99); }, "version 99"},
        {"more glyphs", [](Baked& b) { Put32(b.glyphs, 20, 100000); }, "not Latin-1"},
        {"other first", [](Baked& b) { Put32(b.glyphs, 16, 0); }, "not Latin-1"},
        {"huge atlas", [](Baked& b) { Put32(b.glyphs, 12, 1u << 20); }, "out of range"},
        {"zero height", [](Baked& b) { Put32(b.glyphs, 8, 0); }, "out of range"},
        {"no distance range", [](Baked& b) { Put32(b.glyphs, 28, 0); }, "distance range"},
        {"nan ascent",
         [](Baked& b) { Put32(b.glyphs, 24, std::bit_cast<uint32_t>(std::nanf(""))); }, "ascent"},
        {"rectangle past the atlas",
         [](Baked& b) {
             b.glyphs[GlyphAt('A') + 4] = 0xff;  // x1
             b.glyphs[GlyphAt('A') + 5] = 0xff;
         },
         "glyph 65 lies outside"},
        {"rectangle inside out",
         [](Baked& b) {
             // Low byte first again, so x0 becomes 254 while x1 keeps its baked value.
             b.glyphs[GlyphAt('B') + 0] = 0xfe;  // x0 beyond x1
             b.glyphs[GlyphAt('B') + 1] = 0x00;
         },
         "glyph 66 lies outside"},
        {"infinite advance",
         [](Baked& b) { Put32(b.glyphs, GlyphAt('C') + 24, std::bit_cast<uint32_t>(INFINITY)); },
         "glyph 67 has a size"},
        {"atlas of another size", [&](Baked& b) { Put32(b.glyphs, 12, uint32_t(side) + 4); },
         "the glyph file says"},
        {"atlas cut short", [](Baked& b) { b.atlas.resize(b.atlas.size() / 2); }, "atlas: "},
        {"atlas missing", [](Baked& b) { b.atlas.clear(); }, "atlas: not a PNG"},
        {"atlas in colour", [&](Baked& b) { b.atlas = colour; },
         "atlas: PNG holds RGBA, not one grey channel"},
    };
    for (const Case& c : cases) {
        // A fresh copy, so the damage of one case does not reach the next.
        Baked bad = good;
        c.damage(bad);
        std::string error;
        EXPECT_FALSE(bad.Parse(&error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
    }
}

// A damaged font file where the game used to look for one is never parsed; a missing or damaged
// baked size is one error line for the font, and text in it is not drawn.
TEST(FontCache, DamagedOrMissingFontFilesAreOneErrorAndNoFont) {
    const fs::path root = fs::temp_directory_path() / "tallorder_fontcache_test";
    // Clears what an aborted run may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "Fonts");
    std::vector<uint8_t> ttf = Bytes("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    // Where the system font is not installed, filler bytes stand in, so the test does not depend
    // on it.
    if (ttf.empty()) ttf.assign(4096, 0x41);
    ttf.resize(ttf.size() / 2);  // glyph outlines point past the end
    std::ofstream(root / "Fonts/DejaVuSans-Bold.ttf", std::ios::binary)
        .write(reinterpret_cast<const char*>(ttf.data()), std::streamsize(ttf.size()));
    const int px = fa::kSizes[0];
    Baked cut(px);
    // Only the glyph file is cut; the atlas stays whole, so the error has to come from the glyph
    // file's length.
    cut.glyphs.resize(100);
    for (const char* ext : {".glyphs", ".png"}) {
        // The letter after the dot tells the two extensions apart.
        const auto& bytes = ext[1] == 'g' ? cut.glyphs : cut.atlas;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the cache looks for it.
        std::ofstream(root / ("Fonts/Cut-" + std::to_string(px) + ext), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    LogCapture log(LogLevel::Error);
    FontCache cache(root.string());
    // The second round must answer from what the cache remembers: it returns null again but adds
    // no line.
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(cache.Get("Fonts/DejaVuSans-Bold", px), nullptr);
    EXPECT_EQ(cache.Get("Fonts/Cut", px), nullptr);
    // Three requests for two fonts give two lines. It is an ASSERT because the checks below index
    // both lines, in the order the fonts were asked for.
    ASSERT_EQ(log.lines.size(), 2u) << "one line per font, however often it is asked for";
    EXPECT_NE(log.lines[0].text.find("Fonts/DejaVuSans-Bold-" + std::to_string(px) +
                                     ".glyphs: cannot open the file"),
              std::string::npos)
        << log.lines[0].text;
    EXPECT_NE(log.lines[1].text.find("Cut-" + std::to_string(px) + ": glyph file is 100 bytes"),
              std::string::npos)
        << log.lines[1].text;
    fs::remove_all(root);
}

}  // namespace
}  // namespace to

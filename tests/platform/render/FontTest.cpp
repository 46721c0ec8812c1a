#include "platform/render/Font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace to {
namespace {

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
        for (size_t i = 0; i < c.text.size();) got.push_back(Font::NextCodepoint(c.text, i));
        EXPECT_EQ(got, c.codepoints) << c.text;
    }
}

std::shared_ptr<const std::vector<uint8_t>> SystemFont() {
    std::ifstream f("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
    if (!f) return nullptr;
    return std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(f),
                                                  std::istreambuf_iterator<char>());
}

TEST(Font, BakesEverySizeStepAndMeasuresLines) {
    auto bytes = SystemFont();
    if (!bytes) GTEST_SKIP() << "DejaVuSans-Bold.ttf is not installed (scripts/deps installs it)";
    std::string error;
    for (int px : {12, 48, 160}) {
        auto font = Font::Bake(bytes, px, &error);
        ASSERT_TRUE(font) << px << ": " << error;
        EXPECT_LE(font->AtlasSize(), 4096);
        EXPECT_GT(font->Ascent(), px * 0.5f);
        EXPECT_LT(font->Ascent(), float(px));
        const float one = font->LineWidth("W");
        EXPECT_GT(one, 0.0f);
        EXPECT_FLOAT_EQ(font->LineWidth("WW\nWWWW"), 2 * one) << "stops at the line break";
        // Outside Latin-1 draws as '?', never out of the table.
        EXPECT_FLOAT_EQ(font->LineWidth("\xe2\x80\x93"), font->LineWidth("?"));
    }
    auto garbage = std::make_shared<std::vector<uint8_t>>(64, uint8_t{7});
    EXPECT_FALSE(Font::Bake(garbage, 20, &error));
    EXPECT_EQ(error, "not a TrueType font");
}

}  // namespace
}  // namespace to

#include "platform/render/PngImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace to {
namespace {

std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

TEST(PngImage, WritesAndReadsBackPixels) {
    const uint8_t pixels[2 * 3 * 4] = {255, 0,  0,  255, 0,  255, 0,  255, 0,  0,   255, 255,
                                       10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 120};
    const std::string path = TempPath("tallorder_png_roundtrip.png");
    std::string error;
    ASSERT_TRUE(PngImage::Write(path, 3, 2, pixels, &error)) << error;
    PngImage image;
    ASSERT_TRUE(PngImage::Load(path, image, &error)) << error;
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.rgba, std::vector<uint8_t>(std::begin(pixels), std::end(pixels)));
    std::remove(path.c_str());
}

// A PNG header that declares the given size, followed by nothing decodable.
std::vector<uint8_t> Header(uint32_t w, uint32_t h) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                              0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

TEST(PngImage, RefusesBadFilesWithOneClearReason) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {{'G', 'I', 'F', '8', '9', 'a'}, "not a PNG"},
        {Header(5000, 10), "outside 1 to 4096"},
        {Header(10, 0), "outside 1 to 4096"},
        {Header(16, 16), "damaged PNG"},
    };
    for (const Case& c : cases) {
        PngImage image;
        std::string error;
        EXPECT_FALSE(PngImage::Decode(c.bytes.data(), c.bytes.size(), image, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(image.rgba.empty());
    }
    PngImage image;
    std::string error;
    EXPECT_FALSE(PngImage::Load(TempPath("tallorder_no_such.png"), image, &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    const std::string empty = TempPath("tallorder_empty.png");
    std::ofstream(empty).close();
    EXPECT_FALSE(PngImage::Load(empty, image, &error));
    EXPECT_NE(error.find("empty file"), std::string::npos);
    std::remove(empty.c_str());
}

}  // namespace
}  // namespace to

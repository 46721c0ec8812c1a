#include "platform/render/PngImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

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

// A chunk of the given four-byte type after `png`, declaring `length` bytes of data but holding
// none.
std::vector<uint8_t> WithChunk(std::vector<uint8_t> png, const char* type, uint32_t length = 0) {
    for (int s = 24; s >= 0; s -= 8) png.push_back(uint8_t(length >> s));
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), {0, 0, 0, 0});
    return png;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t count) {
    bytes.resize(bytes.size() - count);
    return bytes;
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
        // Declared as a gigabyte of pixel data in a file of a few bytes: refused before the
        // decoder makes room for it.
        {WithChunk(Header(16, 16), "IDAT", 0x40000000),
         "damaged PNG: chunk IDAT runs past the end of the file"},
        {Cut(WithChunk(Header(16, 16), "IDAT", 0x40000000), 4),
         "damaged PNG: chunk IDAT runs past the end of the file"},
        // The decoder names an unknown chunk by its bytes; a line break among them stays shown.
        {WithChunk(Header(16, 16), "A\nBC"), "damaged PNG: A\\nBC PNG chunk not known"},
    };
    for (const Case& c : cases) {
        PngImage image;
        std::string error;
        EXPECT_FALSE(PngImage::Decode(c.bytes.data(), c.bytes.size(), image, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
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

// A valid file whose header and data chunks, one at a time, claim 0xffffffff bytes. The decoder
// may give up on one without a reason of its own; the error must still be one line, and not a
// reason left over from an earlier file.
TEST(PngImage, ChunkLengthsPastTheEndAreOneError) {
    const uint8_t pixels[4 * 4 * 4] = {200, 10, 10, 255};
    const std::string path = TempPath("tallorder_png_chunks.png");
    std::string error;
    ASSERT_TRUE(PngImage::Write(path, 4, 4, pixels, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> good((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    std::map<std::string, std::string> errors;
    for (size_t at = 8; at + 12 <= good.size();) {
        const size_t length = size_t(good[at]) << 24 | size_t(good[at + 1]) << 16 |
                              size_t(good[at + 2]) << 8 | size_t(good[at + 3]);
        const auto start = good.begin() + long(at);
        const std::string type(start + 4, start + 8);
        at += 12 + length;
        if (type != "IHDR" && type != "IDAT") continue;
        std::vector<uint8_t> bad = good;
        std::fill(bad.begin() + (start - good.begin()), bad.begin() + (start - good.begin()) + 4,
                  0xff);
        PngImage image;
        error.clear();
        EXPECT_FALSE(PngImage::Decode(bad.data(), bad.size(), image, &error)) << type;
        EXPECT_EQ(error.rfind("damaged PNG: ", 0), 0u) << type << ": " << error;
        EXPECT_GT(error.size(), std::string("damaged PNG: ").size()) << type << ": no reason";
        errors[type] = error;
    }
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors["IHDR"], errors["IDAT"]) << "the data chunk's error is its own";
}

}  // namespace
}  // namespace to

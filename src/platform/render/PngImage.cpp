#include "platform/render/PngImage.h"

#include <cstdio>
#include <cstring>
#include <memory>

// Only PNG decoding is built: a smaller attack surface for files that come from outside.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace to {
namespace {

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

bool PngImage::Decode(const uint8_t* data, size_t size, PngImage& out, std::string* error) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length, type, width, height.
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 ||
        std::memcmp(data + 12, "IHDR", 4) != 0) {
        if (error) *error = "not a PNG file";
        return false;
    }
    const uint32_t w = BigEndian32(data + 16), h = BigEndian32(data + 20);
    if (w == 0 || h == 0 || w > uint32_t(kMaxSide) || h > uint32_t(kMaxSide)) {
        if (error)
            *error = "PNG size " + std::to_string(w) + "x" + std::to_string(h) +
                     " is outside 1 to " + std::to_string(kMaxSide) + " pixels a side";
        return false;
    }
    int iw = 0, ih = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, static_cast<int>(size), &iw, &ih, &channels, 4),
        stbi_image_free);
    if (!pixels) {
        if (error) *error = std::string("damaged PNG: ") + stbi_failure_reason();
        return false;
    }
    out.width = iw;
    out.height = ih;
    out.rgba.assign(pixels.get(), pixels.get() + size_t(iw) * size_t(ih) * 4);
    return true;
}

bool PngImage::Load(const std::string& path, PngImage& out, std::string* error) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        if (error) *error = path + ": cannot open the file";
        return false;
    }
    std::fseek(file.get(), 0, SEEK_END);
    const long length = std::ftell(file.get());
    std::fseek(file.get(), 0, SEEK_SET);
    if (length <= 0 || static_cast<size_t>(length) > kMaxFileBytes) {
        if (error)
            *error = path + ": " +
                     (length <= 0 ? std::string("empty file")
                                  : "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");
        return false;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        if (error) *error = path + ": cannot read the file";
        return false;
    }
    std::string reason;
    if (!Decode(bytes.data(), bytes.size(), out, &reason)) {
        if (error) *error = path + ": " + reason;
        return false;
    }
    return true;
}

bool PngImage::Write(const std::string& path, int width, int height, const uint8_t* rgba,
                     std::string* error) {
    if (width <= 0 || height <= 0 || !rgba) {
        if (error) *error = path + ": nothing to write";
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4)) {
        if (error) *error = path + ": cannot write the PNG file";
        return false;
    }
    return true;
}

}  // namespace to

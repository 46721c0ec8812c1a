#include "platform/render/PngImage.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/core/InputFile.h"
#include "platform/core/OutputFile.h"
#include "platform/core/PrintableText.h"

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

// The decoder sizes its buffer for compressed data from each chunk's declared length before it
// reads any of it, so a few bytes declaring a gigabyte would cost a gigabyte. Every chunk up to
// the end marker, with its length, type, data and checksum, has to fit in the file; a length
// and type alone at the end count as a chunk, since the decoder acts on them.
// On failure `type` is the type of the chunk that does not fit.
bool ChunksFitInFile(const uint8_t* data, size_t size, std::string& type) {
    size_t at = 8;
    while (at + 8 <= size) {
        const uint32_t length = BigEndian32(data + at);
        type.assign(reinterpret_cast<const char*>(data + at + 4), 4);
        if (size - at < 12 || length > size - at - 12) return false;
        if (type == "IEND") break;
        at += 12 + size_t(length);
    }
    return true;
}

std::string Mebibytes(size_t bytes) {
    return std::to_string(bytes >> 20) + "." + std::to_string((bytes % (1u << 20)) * 10 >> 20) +
           " MiB";
}

// The name of a PNG header's colour type byte.
std::string ColourType(uint8_t type) {
    switch (type) {
        case 2:
            return "RGB";
        case 3:
            return "a palette";
        case 4:
            return "grey and alpha";
        case 6:
            return "RGBA";
        default:
            return "colour type " + std::to_string(type);
    }
}

bool DecodeChannels(const uint8_t* data, size_t size, int wanted, size_t budget, PngImage& out,
                    std::string* error) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length, type, width, height.
    if (size > PngImage::kMaxFileBytes) {
        if (error) *error = "PNG file larger than 32 MiB";
        return false;
    }
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 ||
        std::memcmp(data + 12, "IHDR", 4) != 0) {
        if (error) *error = "not a PNG file";
        return false;
    }
    const uint32_t w = BigEndian32(data + 16), h = BigEndian32(data + 20);
    if (w == 0 || h == 0 || w > uint32_t(PngImage::kMaxSide) || h > uint32_t(PngImage::kMaxSide)) {
        if (error)
            *error = "PNG size " + std::to_string(w) + "x" + std::to_string(h) +
                     " is outside 1 to " + std::to_string(PngImage::kMaxSide) + " pixels a side";
        return false;
    }
    const size_t bytes = size_t(w) * size_t(h) * size_t(wanted);
    if (bytes > budget) {
        if (error)
            *error = "PNG size " + std::to_string(w) + "x" + std::to_string(h) + " needs " +
                     Mebibytes(bytes) + ", more than the " + Mebibytes(budget) +
                     " left for decoded images";
        return false;
    }
    if (std::string type; !ChunksFitInFile(data, size, type)) {
        if (error)
            *error = "damaged PNG: chunk " + PrintableText(type) + " runs past the end of the file";
        return false;
    }
    // A one-channel reader is for coverage: colour would lose all but its red to the conversion.
    if (wanted == 1 && size > 25 && data[25] != 0) {
        if (error) *error = "PNG holds " + ColourType(data[25]) + ", not one grey channel";
        return false;
    }
    int iw = 0, ih = 0, channels = 0;
    // The decoder gives up on some damage without a reason, and keeps the last one it gave.
    stbi__g_failure_reason = nullptr;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, static_cast<int>(size), &iw, &ih, &channels, wanted),
        stbi_image_free);
    if (!pixels) {
        // The decoder's reason may be missing, and may carry bytes of the file (an unknown
        // chunk's type).
        const char* reason = stbi_failure_reason();
        if (error) *error = "damaged PNG: " + PrintableText(reason ? reason : "cannot decode it");
        return false;
    }
    out.width = iw;
    out.height = ih;
    out.rgba.assign(pixels.get(), pixels.get() + size_t(iw) * size_t(ih) * size_t(wanted));
    return true;
}

}  // namespace

bool PngImage::Decode(const uint8_t* data, size_t size, PngImage& out, std::string* error,
                      size_t byteBudget) {
    return DecodeChannels(data, size, 4, byteBudget, out, error);
}

bool PngImage::DecodeGrey(const uint8_t* data, size_t size, PngImage& out, std::string* error) {
    return DecodeChannels(data, size, 1, SIZE_MAX, out, error);
}

bool PngImage::Load(const std::string& path, PngImage& out, std::string* error, size_t byteBudget) {
    std::vector<uint8_t> bytes;
    if (!InputFile::Read(path, kMaxFileBytes, bytes, error)) return false;
    std::string reason;
    if (!Decode(bytes.data(), bytes.size(), out, &reason, byteBudget)) {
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
    std::vector<uint8_t> png;
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(context);
        out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba, width * 4) || png.empty()) {
        if (error) *error = path + ": cannot encode the PNG file";
        return false;
    }
    std::string why;
    if (!OutputFile::Write(path, png.data(), png.size(), &why)) {
        if (error) *error = why;
        return false;
    }
    return true;
}

}  // namespace to

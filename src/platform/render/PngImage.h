// PNG files to RGBA pixels and back. Decoding checks the declared size before it allocates, so a
// damaged or hostile file costs one error line and never a huge allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace to {

struct PngImage {
    // Files above these limits are refused without decoding.
    static constexpr int kMaxSide = 4096;
    static constexpr size_t kMaxFileBytes = 32u << 20;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows from the top, four bytes a pixel

    // False with one line in `error` for a missing, oversized or undecodable file, or one whose
    // decoded pixels would take more than `byteBudget` bytes.
    static bool Load(const std::string& path, PngImage& out, std::string* error,
                     size_t byteBudget = SIZE_MAX);
    static bool Decode(const uint8_t* data, size_t size, PngImage& out, std::string* error,
                       size_t byteBudget = SIZE_MAX);
    // The same for a grey file, one byte a pixel in `rgba`; a file with colour or alpha is
    // refused with one line.
    static bool DecodeGrey(const uint8_t* data, size_t size, PngImage& out, std::string* error);
    // Writes rows from the top, whole or not at all (see OutputFile); false with a line in
    // `error` when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const uint8_t* rgba,
                      std::string* error);
};

}  // namespace to

// Textures from outside: any bytes either decode within the size limits or give one error line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/render/PngImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    to::PngImage image;
    std::string error;
    if (to::PngImage::Decode(data, size, image, &error)) {
        if (image.width < 1 || image.height < 1 || image.width > to::PngImage::kMaxSide ||
            image.height > to::PngImage::kMaxSide ||
            image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
            std::abort();
    } else if (error.empty() || error.find('\n') != std::string::npos) {
        std::abort();
    }
    return 0;
}

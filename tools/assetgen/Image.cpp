// PNG output goes through stb_image_write with its compression settings passed explicitly, so
// the bytes depend on the pixels alone.
#include "Image.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include "stb_image_write.h"

namespace to::assetgen {

// The cast makes the product run in size_t rather than int. Sizes must not be negative, as the
// conversion would turn one into a huge count.
Image::Image(int widthIn, int heightIn, Rgba fill)
    : width(widthIn), height(heightIn), pixels(static_cast<size_t>(widthIn) * heightIn * 4) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

Rgba Image::Get(int x, int y) const {
    if (!Contains(x, y)) return {0, 0, 0, 0};
    // Four bytes a pixel: at width 64, (3, 2) starts at (2 * 64 + 3) * 4 = 524.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba c) {
    if (!Contains(x, y)) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::Blend(int x, int y, Rgba c, float coverage) {
    if (!Contains(x, y) || coverage <= 0.0f) return;
    const Rgba d = Get(x, y);
    // The result keeps straight alpha. Opaque red at coverage 0.5 over opaque blue gives oa 1 and
    // red 127.5, rounded to 128. Over an empty pixel da is 0, so the colour stays pure red and
    // only the alpha becomes 128.
    const float sa = std::clamp(coverage, 0.0f, 1.0f) * (c.a / 255.0f);
    const float da = d.a / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    // Both alphas can be zero, and ch divides by oa.
    if (oa <= 0.0f) return;
    auto ch = [&](uint8_t s, uint8_t t) {
        const float v = (s * sa + t * da * (1.0f - sa)) / oa;
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    Set(x, y,
        {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255.0f))});
}

// Calls inside 16 times a pixel, at offsets 0.125, 0.375, 0.625 and 0.875 on both axes; 12 hits
// give coverage 0.75. Two shapes that each cover half a pixel still let a quarter of the
// background through, since the second blends over the first.
void Image::FillShape(const std::function<bool(float, float)>& inside, Rgba c) {
    constexpr int kGrid = 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kGrid; ++sy) {
                for (int sx = 0; sx < kGrid; ++sx) {
                    if (inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kGrid,
                               static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kGrid))
                        ++hits;
                }
            }
            if (hits > 0) Blend(x, y, c, static_cast<float>(hits) / (kGrid * kGrid));
        }
    }
}

std::vector<uint8_t> Image::EncodePng() const {
    return EncodePng(width, height, 4, pixels.data());
}

// The lambda captures nothing, so it converts to the plain function pointer stb wants; the output
// vector reaches it through context. Rows must be packed without padding, since the stride passed
// is width * channels.
std::vector<uint8_t> Image::EncodePng(int width, int height, int channels, const uint8_t* pixels) {
    std::vector<uint8_t> out;
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        const auto* begin = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size);
    };
    // stb keeps these two knobs as library globals; pin them before every write.
    stbi_write_png_compression_level = 8;
    // With -1 no filter is forced, and stb picks one for each row.
    stbi_write_force_png_filter = -1;
    stbi_write_png_to_func(append, &out, width, height, channels, pixels, width * channels);
    return out;
}

}  // namespace to::assetgen

#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/PngImage.h"

namespace to {
namespace {

PngImage Filled(int w, int h, uint32_t (*pixel)(int x, int y, int w, int h)) {
    PngImage image;
    image.width = w;
    image.height = h;
    image.rgba.resize(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = pixel(x, y, w, h);
            uint8_t* o = &image.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            o[0] = uint8_t(p >> 24);
            o[1] = uint8_t(p >> 16);
            o[2] = uint8_t(p >> 8);
            o[3] = uint8_t(p);
        }
    return image;
}

// The next mipmap level: each texel the mean of the 2 x 2 it covers (edges repeat on odd sizes).
void HalveInto(const uint8_t* from, int w, int h, std::vector<uint8_t>& to, int& tw, int& th) {
    tw = std::max(1, w / 2);
    th = std::max(1, h / 2);
    to.resize(size_t(tw) * size_t(th) * 4);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
            const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
            auto at = [&](int px, int py) {
                return from + (size_t(py) * size_t(w) + size_t(px)) * 4;
            };
            const uint8_t *a = at(x0, y0), *b = at(x1, y0), *c = at(x0, y1), *d = at(x1, y1);
            uint8_t* o = &to[(size_t(y) * size_t(tw) + size_t(x)) * 4];
            for (int k = 0; k < 4; ++k) o[k] = uint8_t((a[k] + b[k] + c[k] + d[k] + 2) / 4);
        }
}

}  // namespace

TextureCache::TextureCache(std::string assetRoot, size_t budgetBytes)
    : root(std::move(assetRoot)), budget(budgetBytes) {}

TextureCache::~TextureCache() {
    for (auto& [path, entry] : textures)
        if (entry.id != fallback) glDeleteTextures(1, &entry.id);
    GLuint own[3] = {white, fallback, dot};
    glDeleteTextures(3, own);
}

void TextureCache::Init() {
    // Two by two, so that it has a smaller level as the loaded textures do: the GL driver then
    // draws a white mesh with the same compiled shader as a textured one.
    white = Upload(Filled(2, 2, [](int, int, int, int) { return 0xffffffffu; }), true);
    fallback = Upload(Filled(8, 8,
                             [](int x, int y, int, int) {
                                 return ((x / 4 + y / 4) % 2) ? 0xff00ffffu : 0x200020ffu;
                             }),
                      true);
    dot =
        Upload(Filled(32, 32,
                      [](int x, int y, int w, int h) {
                          float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2 - 1,
                                dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2 - 1;
                          float r = std::sqrt(dx * dx + dy * dy);
                          float a = r >= 1.0f ? 0.0f : 1.0f - r * r * r;
                          return 0xffffff00u | uint32_t(a * 255.0f + 0.5f);
                      }),
               false);
}

std::string TextureCache::Resolve(std::string_view path) const {
    std::string file;
    if (!path.empty() && path.front() != '/') file = root + "/";
    file += path;
    if (path.size() < 4 || path.substr(path.size() - 4) != ".png") file += ".png";
    return file;
}

GLuint TextureCache::Get(std::string_view path, glm::ivec2* size, bool* opaque) {
    if (path.empty()) {
        if (size) *size = {1, 1};
        if (opaque) *opaque = true;
        return white;
    }
    auto it = textures.find(path);
    if (it == textures.end()) it = textures.emplace(std::string(path), Load(path)).first;
    if (size) *size = it->second.size;
    if (opaque) *opaque = it->second.opaque;
    return it->second.id;
}

TextureCache::Entry TextureCache::Load(std::string_view path) {
    PngImage image;
    std::string error;
    if (!PngImage::Load(Resolve(path), image, &error, budget - decodedBytes)) {
        LogError("texture %.*s: %s", int(path.size()), path.data(), error.c_str());
        return {fallback, {8, 8}, true};
    }
    decodedBytes += image.rgba.size();
    bool opaque = true;
    for (size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
    // Small textures are pixel art (sprites, icons): they stay crisp when magnified.
    return {Upload(image, image.width <= 128 && image.height <= 128),
            {image.width, image.height},
            opaque};
}

GLuint TextureCache::Upload(const PngImage& image, bool pixelArt) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up as they are stored, top row first, so v = 0 is the top of the image.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    // The smaller levels are made here rather than by glGenerateMipmap, whose first call has the
    // driver build its own shaders: tens of milliseconds of start-up for a few small textures.
    std::vector<uint8_t> level[2];
    const uint8_t* from = image.rgba.data();
    int w = image.width, h = image.height;
    for (int n = 1; w > 1 || h > 1; ++n) {
        std::vector<uint8_t>& to = level[n % 2];
        HalveInto(from, w, h, to, w, h);
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, to.data());
        from = to.data();
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    pixelArt ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, pixelArt ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

}  // namespace to

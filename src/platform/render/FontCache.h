// Fonts by resource path and pixel size, each file read once and each size baked once into a GL
// atlas. "Fonts/DejaVuSans-Bold" is looked for in <assetRoot>/Fonts, then in the system's
// DejaVu folder.
#pragma once

#include <epoxy/gl.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Font.h"

namespace to {

class FontCache {
  public:
    struct Entry {
        std::unique_ptr<Font> font;
        GLuint texture = 0;
    };

    explicit FontCache(std::string assetRoot);
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // The atlas size used for text wanted at `pixelHeight`: sizes are grouped into a few steps
    // so that scaling text does not bake a new atlas every frame.
    static int BakeSize(float pixelHeight);
    // Null when the font cannot be read (logged once per path).
    const Entry* Get(std::string_view path, int bakeSize);
    // The file a font resource path names, or empty when none is found.
    std::string Resolve(std::string_view path) const;

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct File {
        std::shared_ptr<const std::vector<uint8_t>> bytes;  // null: failed to load
        std::vector<std::pair<int, Entry>> sizes;
    };
    std::string root;
    std::unordered_map<std::string, File, Hash, std::equal_to<>> files;
};

}  // namespace to

// Fonts by resource path and pixel size, each size loaded once from the atlases the asset
// generator baked: "Fonts/DejaVuSans-Bold" at 48 px is <assetRoot>/Fonts/DejaVuSans-Bold-48.png
// and .glyphs. The atlas goes to the GPU and its pixels are freed.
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

    // The baked size used for text wanted at `pixelHeight`: sizes are grouped into a few steps
    // so that scaling text never needs a new atlas.
    static int BakeSize(float pixelHeight);
    // Null when the baked size cannot be read: text in it is not drawn, and the fault is
    // logged once per font path.
    const Entry* Get(std::string_view path, int bakeSize);
    // The files, without extension, a font resource path names at a baked size.
    std::string Resolve(std::string_view path, int bakeSize) const;
    // Reads the two baked files of `base` (as Resolve names it); null with a line in `error`.
    static std::unique_ptr<Font> Load(const std::string& base, std::string* error);

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct File {
        bool reported = false;  // a load failure has been logged
        std::vector<std::pair<int, Entry>> sizes;
    };
    std::string root;
    std::unordered_map<std::string, File, Hash, std::equal_to<>> files;
};

}  // namespace to

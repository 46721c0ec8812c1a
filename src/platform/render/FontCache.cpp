/*
 * Loads fonts on demand and keeps each path and bake size as a parsed font with its GL texture.
 * Get looks for a stored entry first, and otherwise resolves the file names, loads the pair and
 * uploads the atlas. Failures are stored too, so a missing font costs one attempt for each size.
 * Get and the destructor call GL, so both need the context current.
 */
#include "platform/render/FontCache.h"

#include "platform/core/InputFile.h"
#include "platform/core/Log.h"
#include "platform/render/FontAtlasFormat.h"
#include "platform/render/PngImage.h"

namespace to {

FontCache::FontCache(std::string assetRoot) : root(std::move(assetRoot)) {}

FontCache::~FontCache() {
    for (auto& [path, file] : files)
        for (auto& [size, entry] : file.sizes) glDeleteTextures(1, &entry.texture);
}

int FontCache::BakeSize(float pixelHeight) {
    // Takes the first size that is large enough, which relies on kSizes being in ascending order.
    for (int step : font_atlas::kSizes)
        if (pixelHeight <= static_cast<float>(step)) return step;
    return font_atlas::kSizes[std::size(font_atlas::kSizes) - 1];
}

std::string FontCache::Resolve(std::string_view path, int bakeSize) const {
    std::string base;
    // With root "assets", the path "fonts/a" at 48 becomes "assets/fonts/a-48"; a path with a
    // leading slash skips the root. Load appends the extensions.
    if (!path.empty() && path.front() != '/') base = root + "/";
    base += path;
    return base + "-" + std::to_string(bakeSize);
}

std::unique_ptr<Font> FontCache::Load(const std::string& base, std::string* error) {
    std::vector<uint8_t> glyphs, atlas;
    constexpr size_t kGlyphsLimit = 1u << 20;
    if (!InputFile::Read(base + ".glyphs", kGlyphsLimit, glyphs, error) ||
        !InputFile::Read(base + ".png", PngImage::kMaxFileBytes, atlas, error))
        return nullptr;
    std::string why;
    auto font = Font::Parse(glyphs.data(), glyphs.size(), atlas.data(), atlas.size(), &why);
    // The error pointer must not be null here, unlike in Font::Parse.
    if (!font) *error = base + ": " + why;
    return font;
}

const FontCache::Entry* FontCache::Get(std::string_view path, int bakeSize) {
    auto it = files.find(path);
    if (it == files.end()) it = files.emplace(std::string(path), File{}).first;
    File& file = it->second;
    for (auto& [size, entry] : file.sizes)
        if (size == bakeSize) return entry.font ? &entry : nullptr;
    Entry entry;
    std::string error;
    entry.font = Load(Resolve(path, bakeSize), &error);
    if (!entry.font) {
        // The flag belongs to the path, so further sizes that fail stay quiet.
        if (!file.reported) LogError("font %.*s: %s", int(path.size()), path.data(), error.c_str());
        file.reported = true;
    } else {
        Font& font = *entry.font;
        glGenTextures(1, &entry.texture);
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        // Rows are one byte a pixel without padding; under GL's default alignment of 4, a side of
        // 510 would be read in steps of 512.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The text shader reads the distance from the red channel, on the web as on desktop.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.AtlasSize(), font.AtlasSize(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, font.Atlas().data());
        // glTexImage2D has copied the pixels by the time it returns, so the CPU copy can go.
        font.ReleaseAtlas();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    file.sizes.emplace_back(bakeSize, std::move(entry));
    const Entry& made = file.sizes.back().second;
    return made.font ? &made : nullptr;
}

}  // namespace to

#include "platform/render/FontCache.h"

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"

namespace to {
namespace {

constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr size_t kMaxFontBytes = 16u << 20;

bool Exists(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return f.good();
}

std::shared_ptr<const std::vector<uint8_t>> ReadFile(const std::string& path, std::string* error) {
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    if (!f) {
        *error = "cannot open " + path;
        return nullptr;
    }
    const std::streamoff length = f.tellg();
    if (length <= 0 || static_cast<size_t>(length) > kMaxFontBytes) {
        *error = path + ": empty or larger than 16 MB";
        return nullptr;
    }
    auto bytes = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(length));
    f.seekg(0);
    if (!f.read(reinterpret_cast<char*>(bytes->data()), length)) {
        *error = "cannot read " + path;
        return nullptr;
    }
    return bytes;
}

}  // namespace

FontCache::FontCache(std::string assetRoot) : root(std::move(assetRoot)) {}

FontCache::~FontCache() {
    for (auto& [path, file] : files)
        for (auto& [size, entry] : file.sizes) glDeleteTextures(1, &entry.texture);
}

int FontCache::BakeSize(float pixelHeight) {
    static const int kSteps[] = {12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128, 160};
    for (int step : kSteps)
        if (pixelHeight <= static_cast<float>(step)) return step;
    return kSteps[std::size(kSteps) - 1];
}

std::string FontCache::Resolve(std::string_view path) const {
    std::string relative(path);
    if (relative.size() < 4 || relative.substr(relative.size() - 4) != ".ttf") relative += ".ttf";
    if (!relative.empty() && relative.front() == '/') return Exists(relative) ? relative : "";
    std::string local = root + "/" + relative;
    if (Exists(local)) return local;
    const size_t slash = relative.find_last_of('/');
    std::string system =
        kSystemFontFolder + relative.substr(slash == std::string::npos ? 0 : slash + 1);
    return Exists(system) ? system : "";
}

const FontCache::Entry* FontCache::Get(std::string_view path, int bakeSize) {
    auto it = files.find(path);
    if (it == files.end()) {
        File file;
        std::string resolved = Resolve(path), error;
        if (resolved.empty()) {
            LogError("font %.*s: not found in %s/Fonts or %s", int(path.size()), path.data(),
                     root.c_str(), kSystemFontFolder);
        } else if (!(file.bytes = ReadFile(resolved, &error))) {
            LogError("font %.*s: %s", int(path.size()), path.data(), error.c_str());
        }
        it = files.emplace(std::string(path), std::move(file)).first;
    }
    File& file = it->second;
    if (!file.bytes) return nullptr;
    for (auto& [size, entry] : file.sizes)
        if (size == bakeSize) return entry.font ? &entry : nullptr;
    Entry entry;
    std::string error;
    entry.font = Font::Bake(file.bytes, bakeSize, &error);
    if (!entry.font) {
        LogError("font %.*s: %s", int(path.size()), path.data(), error.c_str());
    } else {
        const Font& font = *entry.font;
        glGenTextures(1, &entry.texture);
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.AtlasSize(), font.AtlasSize(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, font.Atlas().data());
        // One shader draws text and images: the coverage becomes alpha over white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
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

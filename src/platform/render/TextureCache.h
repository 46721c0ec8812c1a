// GL textures by resource path, each file loaded once. A missing or damaged file, or one that
// would take the decoded textures past their memory budget, logs one error and draws as a
// magenta checkerboard so the fault is visible rather than fatal.
#pragma once

#include <epoxy/gl.h>

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace to {

struct PngImage;

class TextureCache {
  public:
    // `assetRoot` is the folder resource paths are relative to ("Textures/brick" names
    // <assetRoot>/Textures/brick.png).
    // Small files can declare huge pictures; what the decoded textures may take in all.
    static constexpr size_t kDefaultBudgetBytes = size_t{256} << 20;

    explicit TextureCache(std::string assetRoot, size_t budgetBytes = kDefaultBudgetBytes);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // Needs the GL context; makes the built-in textures.
    void Init();
    // The texture for a resource path, loaded on first use; the fallback when it fails.
    // `size`, when given, receives its size in pixels, and `opaque` whether every pixel has
    // full alpha.
    GLuint Get(std::string_view path, glm::ivec2* size = nullptr, bool* opaque = nullptr);
    GLuint White() const { return white; }
    GLuint Fallback() const { return fallback; }
    // A soft round dot for particles.
    GLuint Dot() const { return dot; }
    // The file a resource path names.
    std::string Resolve(std::string_view path) const;
    // How many distinct paths have been asked for (loaded or failed).
    size_t Size() const { return textures.size(); }
    // Bytes of decoded pixels the loaded textures hold.
    size_t DecodedBytes() const { return decodedBytes; }

    static GLuint Upload(const PngImage& image, bool pixelArt);

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::string root;
    struct Entry {
        GLuint id;
        glm::ivec2 size;
        bool opaque;
    };
    Entry Load(std::string_view path);
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> textures;
    GLuint white = 0, fallback = 0, dot = 0;
    size_t budget, decodedBytes = 0;
};

}  // namespace to

// Sound clips by resource path, each file read once and shared by every player after that.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio/SoundClip.h"

namespace to {

class SoundClipCache {
  public:
    // Resource paths are relative to `root`: "Sounds/beep" is <root>/Sounds/beep.ogg where
    // there is such a file, else <root>/Sounds/beep.wav.
    void SetAssetRoot(std::string root) { assetRoot = std::move(root); }
    const std::string& AssetRoot() const { return assetRoot; }

    // Never null. A missing or damaged file logs one error line the first time it is asked for
    // and gives a silent clip from then on.
    std::shared_ptr<SoundClip> Load(std::string_view path);
    // The file a resource path names; empty for a path that would leave the asset folder.
    // A path without an extension looks on disk for the .ogg.
    std::string Resolve(std::string_view path) const;
    size_t Size() const { return clips.size(); }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::string assetRoot = "assets";
    std::unordered_map<std::string, std::shared_ptr<SoundClip>, Hash, std::equal_to<>> clips;
};

}  // namespace to

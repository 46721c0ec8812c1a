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
    // What every clip loaded may take together, as the output holds it: a clip that would take
    // the total past it is refused with one error line and plays as silence. Effects are small;
    // a long, slow 8-bit file grows twenty-fold on its way to a 44.1 kHz stereo output.
    static constexpr size_t kDefaultBudgetBytes = size_t{64} << 20;

    explicit SoundClipCache(size_t budgetBytes = kDefaultBudgetBytes) : budget(budgetBytes) {}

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

    // The format clips are converted into for playing (frames a second, channels, bytes a
    // sample), which is what they cost; until it is set they cost their own samples.
    void SetOutputFormat(int rate, int channels, int bytesPerSample);
    // What `clip` counts against the budget: its samples as the output will hold them, or
    // the compressed bytes of a track decoded as it plays.
    size_t Cost(const SoundClip& clip) const;
    size_t BytesUsed() const { return used; }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // False, with the error line logged, when the clip does not fit in what is left.
    bool Afford(const SoundClip& clip);

    std::string assetRoot = "assets";
    size_t budget, used = 0;
    int outputRate = 0, outputChannels = 0, outputSampleBytes = 0;
    std::unordered_map<std::string, std::shared_ptr<SoundClip>, Hash, std::equal_to<>> clips;
};

}  // namespace to

// A sound loaded by resource path ("Sounds/beep"). Clips are shared and never change once
// loaded, but for an output that keeps its own converted copy letting go of the samples; a
// clip whose file was missing or damaged is silent and plays as nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/WavData.h"

namespace to {

class SoundClip {
  public:
    // A silent clip: what a failed load gives, so callers never hold a null clip.
    explicit SoundClip(std::string path);
    SoundClip(std::string path, WavData data);
    // Compressed music: `format` has the track's format and length but no samples, and the
    // Ogg file's bytes are decoded only while the track plays.
    SoundClip(std::string path, WavData format, std::shared_ptr<const std::vector<uint8_t>> ogg);
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    // The resource path it was loaded by, and its last part ("beep"), which logs and
    // recordings use.
    const std::string& Path() const { return path; }
    std::string_view Name() const;
    bool IsSilent() const { return data.frames == 0; }
    // Length in seconds; 0 for a silent clip.
    double Length() const { return data.Seconds(); }
    const WavData& Data() const { return data; }
    // The Ogg file of a compressed clip; null for plain samples.
    const std::shared_ptr<const std::vector<uint8_t>>& Compressed() const { return ogg; }
    // Frees the samples (the format and length stay): for an output that has made its own copy.
    // (Assigning `{}` would keep the vector's capacity, and with it the memory.)
    void DropSamples() { std::vector<uint8_t>().swap(data.wav); }

    // A playback position for this clip: wrapped into the clip when it loops, held at its end
    // when it does not; negative and non-finite positions count as 0.
    double ClampPosition(double seconds, bool loop) const;

  private:
    std::string path;
    WavData data;
    std::shared_ptr<const std::vector<uint8_t>> ogg;
};

}  // namespace to

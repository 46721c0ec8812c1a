/*
 * Builds the three kinds of clip (silent, plain samples, compressed) and answers questions about
 * their name and playback position.
 */
#include "platform/audio/SoundClip.h"

#include <cmath>

namespace to {

SoundClip::SoundClip(std::string pathIn) : path(std::move(pathIn)) {}

SoundClip::SoundClip(std::string pathIn, WavData dataIn)
    : path(std::move(pathIn)), data(std::move(dataIn)) {}

SoundClip::SoundClip(std::string pathIn, WavData format,
                     std::shared_ptr<const std::vector<uint8_t>> oggIn)
    : path(std::move(pathIn)), data(std::move(format)), ogg(std::move(oggIn)) {}

std::string_view SoundClip::Name() const {
    std::string_view p = path;
    size_t slash = p.find_last_of('/');
    // A path without a slash is its own name.
    return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

double SoundClip::ClampPosition(double seconds, bool loop) const {
    const double length = Length();
    if (!std::isfinite(seconds) || seconds < 0.0 || length <= 0.0) return 0.0;
    // In a 3 second clip, position 7 wraps to 1 when looping and is held at 3 otherwise. The
    // length test above keeps fmod from dividing by zero.
    if (loop) return std::fmod(seconds, length);
    return seconds < length ? seconds : length;
}

}  // namespace to

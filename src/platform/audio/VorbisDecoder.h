// Ogg Vorbis files (the music) decoded once at load into 16-bit samples, checked before anything
// is allocated for them: a damaged file costs one error line, never a crash or a huge buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio/WavData.h"

namespace to {

class VorbisDecoder {
  public:
    // Decoded tracks longer than this are refused (ten minutes of stereo at 48 kHz).
    static constexpr size_t kMaxFrames = size_t(48000) * 600;

    // Fills `out` as WavData::Load does for a WAV file; false with one line in `error`.
    static bool Load(const std::string& path, WavData& out, std::string* error);
    static bool Decode(const uint8_t* data, size_t size, WavData& out, std::string* error);
};

}  // namespace to

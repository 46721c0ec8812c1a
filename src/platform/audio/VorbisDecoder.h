// Ogg Vorbis files read from disk, and decoded whole into 16-bit samples where a tool or test
// wants every sample at once; the game itself streams its music (VorbisStream).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/VorbisStream.h"
#include "platform/audio/WavData.h"

namespace to {

class VorbisDecoder {
  public:
    static constexpr size_t kMaxFrames = VorbisStream::kMaxFrames;

    // The file's bytes, unchecked; false with one line in `error` for a missing, unreadable or
    // oversized file.
    static bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes, std::string* error);
    // Fills `out` as WavData::Load does for a WAV file; false with one line in `error`.
    static bool Load(const std::string& path, WavData& out, std::string* error);
    static bool Decode(const uint8_t* data, size_t size, WavData& out, std::string* error);
};

}  // namespace to

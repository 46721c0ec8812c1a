// Writes 16-bit mono samples as an Ogg Vorbis file: the music tracks, a tenth of their WAV size.
#pragma once

#include <cstdint>
#include <vector>

namespace to::assetgen {

// Empty when the encoder refuses the input. The same samples always give the same bytes.
std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace to::assetgen

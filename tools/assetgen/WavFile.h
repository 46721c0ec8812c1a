// Writes 16-bit PCM mono WAV files: a RIFF header, a "fmt " chunk and a "data" chunk.
#pragma once

#include <cstdint>
#include <vector>

namespace to::assetgen {

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace to::assetgen

// Uncompressed WAV files checked field by field before anything plays them: a damaged or hostile
// file costs one error line, never a read past its end or a huge allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace to {

struct WavData {
    // Files above this size are refused unread; our longest music track is under 3 MiB.
    static constexpr size_t kMaxFileBytes = 32u << 20;
    // The canonical header that `wav` starts with.
    static constexpr size_t kHeaderBytes = 44;

    int sampleRate = 0;     // frames a second, 8000 to 192000
    int channels = 0;       // 1 or 2
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed little-endian)
    size_t frames = 0;      // at least one
    // The samples rewritten as a canonical 44-byte-header PCM file: whatever chunks the source
    // carried, the decoder behind us only ever sees this one plain layout.
    std::vector<uint8_t> wav;

    double Seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
    // Null once a clip has dropped its samples, and for compressed music, which never had any.
    const uint8_t* Samples() const {
        return wav.size() > kHeaderBytes ? wav.data() + kHeaderBytes : nullptr;
    }
    // None once a clip has dropped its samples.
    size_t SampleBytes() const { return wav.size() > kHeaderBytes ? wav.size() - kHeaderBytes : 0; }

    // False with one line in `error` for a missing, oversized, truncated or unsupported file.
    static bool Load(const std::string& path, WavData& out, std::string* error);
    static bool Parse(const uint8_t* data, size_t size, WavData& out, std::string* error);
    // A canonical file from raw samples (tests and tools write clips with it).
    static std::vector<uint8_t> Encode(int sampleRate, int channels, int bitsPerSample,
                                       const uint8_t* samples, size_t sampleBytes);
};

}  // namespace to

// Sounds from outside: any bytes either parse into a canonical file that parses again to the
// same clip, or give one error line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/audio/WavData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    to::WavData clip;
    std::string error;
    if (!to::WavData::Parse(data, size, clip, &error)) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const size_t frameBytes = size_t(clip.channels) * size_t(clip.bitsPerSample / 8);
    if (clip.wav.size() < to::WavData::kHeaderBytes || clip.frames == 0 ||
        clip.SampleBytes() != clip.frames * frameBytes)
        std::abort();
    to::WavData again;
    if (!to::WavData::Parse(clip.wav.data(), clip.wav.size(), again, &error) ||
        again.sampleRate != clip.sampleRate || again.channels != clip.channels ||
        again.bitsPerSample != clip.bitsPerSample || again.frames != clip.frames ||
        again.wav != clip.wav)
        std::abort();
    return 0;
}

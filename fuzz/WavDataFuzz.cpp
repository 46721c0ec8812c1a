// Sounds from outside: any bytes either parse into a canonical file that parses again to the
// same clip, or give one error line. Bytes that start as an Ogg page go to the music's path
// instead: checked, then streamed from a few places, silent wherever they cannot be decoded.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/MusicDecoder.h"
#include "platform/audio/VorbisStream.h"
#include "platform/audio/WavData.h"

namespace {

void OneLine(const std::string& error) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
}

int FuzzOgg(const uint8_t* data, size_t size) {
    to::VorbisStream::Info info;
    std::string error;
    if (!to::VorbisStream::Probe(data, size, info, &error)) {
        OneLine(error);
        return 0;
    }
    if (info.channels < 1 || info.channels > 2 || info.sampleRate < 8000 ||
        info.sampleRate > 192000 || info.frames == 0 || info.frames > to::VorbisStream::kMaxFrames)
        std::abort();
    auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
    std::unique_ptr<to::MusicDecoder> music = to::MusicDecoder::Open(bytes, 44100, 2, &error);
    if (!music) {
        OneLine(error);
        return 0;
    }
    const size_t frames = music->Frames();
    if (frames != size_t(uint64_t(info.frames) * 44100 / uint64_t(info.sampleRate))) std::abort();
    std::vector<int16_t> block(2 * 1024);
    // The start, reading on, a jump to the end and the loop's wrap back.
    for (const size_t at : {size_t(0), size_t(1024), frames / 2, frames - 1, size_t(0)})
        if (at < frames) music->Render(at, block.data(), std::min<size_t>(1024, frames - at));
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 4 && std::memcmp(data, "OggS", 4) == 0) return FuzzOgg(data, size);
    to::WavData clip;
    std::string error;
    if (!to::WavData::Parse(data, size, clip, &error)) {
        OneLine(error);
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

#include "platform/audio/VorbisDecoder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <vector>

// The decoder's code lives in this file, its only user. It is C written to build as C++ too.
#include <stb_vorbis.h>

namespace to {
namespace {

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

struct Closer {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

}  // namespace

bool VorbisDecoder::Decode(const uint8_t* data, size_t size, WavData& out, std::string* error) {
    if (size > WavData::kMaxFileBytes) return Fail(error, "Ogg file larger than 32 MiB");
    if (size < 4 || data[0] != 'O' || data[1] != 'g' || data[2] != 'g' || data[3] != 'S')
        return Fail(error, "not an Ogg file");
    int code = 0;
    std::unique_ptr<stb_vorbis, Closer> v(stb_vorbis_open_memory(data, int(size), &code, nullptr));
    if (!v)
        return Fail(error,
                    "damaged Ogg Vorbis stream (decoder error " + std::to_string(code) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(v.get());
    if (info.channels < 1 || info.channels > 2)
        return Fail(error, "Ogg file has " + std::to_string(info.channels) +
                               " channels; 1 or 2 are supported");
    if (info.sample_rate < 8000 || info.sample_rate > 192000)
        return Fail(error, "Ogg sample rate " + std::to_string(info.sample_rate) +
                               " is outside 8000 to 192000");
    // The length comes from the last page's position: read before decoding, and checked, so
    // that the buffer is sized once and a lying file cannot make it huge.
    const size_t frames = stb_vorbis_stream_length_in_samples(v.get());
    if (frames == 0) return Fail(error, "Ogg file has no samples");
    if (frames > kMaxFrames) return Fail(error, "Ogg file is longer than ten minutes");
    std::vector<int16_t> samples(frames * size_t(info.channels));
    size_t got = 0;
    while (got < frames) {
        const int n = stb_vorbis_get_samples_short_interleaved(
            v.get(), info.channels, samples.data() + got * size_t(info.channels),
            int((frames - got) * size_t(info.channels)));
        if (n <= 0) break;
        got += size_t(n);
    }
    if (got == 0) return Fail(error, "damaged Ogg Vorbis stream (no audio decoded)");
    out.sampleRate = int(info.sample_rate);
    out.channels = info.channels;
    out.bitsPerSample = 16;
    out.frames = got;
    out.wav = WavData::Encode(out.sampleRate, out.channels, 16,
                              reinterpret_cast<const uint8_t*>(samples.data()),
                              got * size_t(info.channels) * 2);
    return true;
}

bool VorbisDecoder::Load(const std::string& path, WavData& out, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Fail(error, "no file " + path);
    const auto length = std::filesystem::file_size(path, ec);
    if (ec) return Fail(error, "cannot read " + path);
    if (length > WavData::kMaxFileBytes) return Fail(error, path + " is larger than 32 MiB");
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())))
        return Fail(error, "cannot read " + path);
    std::string why;
    if (!Decode(bytes.data(), bytes.size(), out, &why)) return Fail(error, path + ": " + why);
    return true;
}

}  // namespace to

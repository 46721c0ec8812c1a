/*
 * Decodes an Ogg Vorbis file whole into the canonical 16-bit WAV layout that WavData uses. Load
 * chains two steps: ReadFile fetches the bytes under a size limit, then Decode runs them through a
 * VorbisStream and wraps the samples with WavData::Encode. A failing step returns false, and `out`
 * is written only once audio has been decoded.
 */
#include "platform/audio/VorbisDecoder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace to {
namespace {

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

bool VorbisDecoder::Decode(const uint8_t* data, size_t size, WavData& out, std::string* error) {
    std::unique_ptr<VorbisStream> stream = VorbisStream::Open(data, size, error);
    if (!stream) return false;
    const VorbisStream::Info& info = stream->GetInfo();
    // Sized once from the checked length, so a lying file cannot make it huge.
    std::vector<int16_t> samples(info.frames * size_t(info.channels));
    const size_t got = stream->Read(samples.data(), info.frames);
    if (got == 0) return Fail(error, "damaged Ogg Vorbis stream (no audio decoded)");
    out.sampleRate = info.sampleRate;
    out.channels = info.channels;
    out.bitsPerSample = 16;
    // A stream damaged partway gives fewer frames than info.frames; the clip then keeps just
    // those, and the unused tail of `samples` stays out of the WAV.
    out.frames = got;
    out.wav = WavData::Encode(out.sampleRate, out.channels, 16,
                              reinterpret_cast<const uint8_t*>(samples.data()),
                              got * size_t(info.channels) * 2);
    return true;
}

bool VorbisDecoder::ReadFile(const std::string& path, std::vector<uint8_t>& bytes,
                             std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Fail(error, "no file " + path);
    const auto length = std::filesystem::file_size(path, ec);
    if (ec) return Fail(error, "cannot read " + path);
    // Tested before the resize, so an oversized file costs no allocation. An empty file passes
    // here and is refused by Decode.
    if (length > WavData::kMaxFileBytes) return Fail(error, path + " is larger than 32 MiB");
    std::ifstream in(path, std::ios::binary);
    bytes.resize(static_cast<size_t>(length));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())))
        return Fail(error, "cannot read " + path);
    return true;
}

bool VorbisDecoder::Load(const std::string& path, WavData& out, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes, error)) return false;
    // Decode's reasons don't name the file, so the path is put in front; ReadFile's messages
    // already carry it.
    std::string why;
    if (!Decode(bytes.data(), bytes.size(), out, &why)) return Fail(error, path + ": " + why);
    return true;
}

}  // namespace to

/*
 * Reads PCM WAV files and rewrites them behind one fixed 44-byte header. Load brings the file into
 * memory and hands it to Parse, which walks the chunks, checks the format and passes the first
 * data chunk's samples to Encode. Encode also works alone on raw samples. The format chunk has to
 * come before the data chunk, because the sample bytes are measured with its block size. `out` is
 * filled only when the checks have passed, so a failed call leaves it as it was.
 */
#include "platform/audio/WavData.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace to {
namespace {

// Built from single bytes, so it works at any alignment and host byte order. Each byte is widened
// to unsigned first, as shifting a promoted int by 24 could reach its sign bit.
uint32_t Read32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Read16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
// Lowest byte first, as WAV stores its numbers: 16 goes out as 16, 0, 0, 0.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    // Byte by byte: GCC 12's optimiser mistakes a range insert into an empty vector for an
    // overflow and warns in release builds.
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xfffe;

}  // namespace

std::vector<uint8_t> WavData::Encode(int sampleRate, int channels, int bitsPerSample,
                                     const uint8_t* samples, size_t sampleBytes) {
    // Bytes in one frame across its channels: 16-bit stereo gives 2 * 16 / 8 = 4, and at 48000 Hz
    // a byte rate of 192000.
    const uint32_t blockAlign = uint32_t(channels * bitsPerSample / 8);
    std::vector<uint8_t> out;
    out.reserve(kHeaderBytes + sampleBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36, so 16000
    // sample bytes give 16036.
    Put32(out, uint32_t(36 + sampleBytes));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, uint16_t(channels));
    Put32(out, uint32_t(sampleRate));
    Put32(out, uint32_t(sampleRate) * blockAlign);
    Put16(out, uint16_t(blockAlign));
    Put16(out, uint16_t(bitsPerSample));
    PutTag(out, "data");
    Put32(out, uint32_t(sampleBytes));
    out.insert(out.end(), samples, samples + sampleBytes);
    return out;
}

bool WavData::Parse(const uint8_t* data, size_t size, WavData& out, std::string* error) {
    if (size > kMaxFileBytes) return Fail(error, "WAV file larger than 32 MiB");
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Fail(error, "not a WAV file");
    bool haveFormat = false;
    uint16_t channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    // Starts past the RIFF tag, its size field and the WAVE tag. `at` never exceeds `size` when
    // the loop condition is tested, which keeps the unsigned `size - at` from wrapping.
    size_t at = 12;
    // Chunk sizes are checked against what is left, never trusted.
    while (size - at >= 8) {
        const uint8_t* chunk = data + at;
        const size_t chunkSize = Read32(chunk + 4);
        const size_t left = size - at - 8;
        const uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || chunkSize > left) return Fail(error, "damaged WAV format chunk");
            const uint16_t format = Read16(body);
            channels = Read16(body + 2);
            rate = Read32(body + 4);
            blockAlign = Read16(body + 12);
            bits = Read16(body + 14);
            // The 40-byte minimum keeps the sub-format read inside the chunk. A shorter extensible
            // chunk falls to the next branch and is refused there.
            if (format == kFormatExtensible && chunkSize >= 40) {
                // The sub-format GUID starts with the plain format code.
                if (Read16(body + 24) != kFormatPcm)
                    return Fail(error, "WAV file is compressed; only PCM is supported");
            } else if (format != kFormatPcm) {
                return Fail(error, "WAV file is compressed; only PCM is supported");
            }
            if (channels < 1 || channels > 2)
                return Fail(error, "WAV file has " + std::to_string(channels) +
                                       " channels; 1 or 2 are supported");
            if (bits != 8 && bits != 16)
                return Fail(error, "WAV file has " + std::to_string(bits) +
                                       "-bit samples; 8 or 16 are supported");
            if (rate < 8000 || rate > 192000)
                return Fail(error, "WAV sample rate " + std::to_string(rate) +
                                       " is outside 8000 to 192000");
            // With the channels and bits accepted above, this leaves a block size of 1, 2 or 4, so
            // the division in the data branch is never by zero.
            if (blockAlign != channels * bits / 8) return Fail(error, "damaged WAV format chunk");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Fail(error, "WAV data comes before its format");
            if (chunkSize > left) return Fail(error, "WAV file is truncated");
            // Rounds down to whole frames: 10 bytes of 16-bit stereo make 2 frames, and only 8
            // bytes are passed to Encode.
            const size_t frames = chunkSize / blockAlign;
            if (frames == 0) return Fail(error, "WAV file has no samples");
            out.sampleRate = int(rate);
            out.channels = channels;
            out.bitsPerSample = bits;
            out.frames = frames;
            out.wav = Encode(out.sampleRate, channels, bits, body, frames * blockAlign);
            return true;
        }
        // Reached by format chunks and by kinds not handled here, which are skipped by their size.
        if (chunkSize > left) return Fail(error, "WAV file is truncated");
        // Chunks are padded to an even length.
        at += 8 + chunkSize + (chunkSize & 1);
        // The pad byte may be absent at the end of the file: an odd last chunk then puts `at` one
        // past `size`.
        if (at > size) break;
    }
    return Fail(error, haveFormat ? "WAV file has no data chunk" : "WAV file has no format chunk");
}

bool WavData::Load(const std::string& path, WavData& out, std::string* error) {
    std::error_code ec;
    // Rules out directories, which fopen can open for reading on some systems.
    if (!std::filesystem::is_regular_file(path, ec)) return Fail(error, "no file " + path);
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return Fail(error, "cannot open " + path);
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return Fail(error, "cannot read " + path);
    const long length = std::ftell(file.get());
    // ftell reports failure as -1, so the sign is tested before the cast to size_t below.
    if (length < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return Fail(error, "cannot read " + path);
    if (size_t(length) > kMaxFileBytes) return Fail(error, path + " is larger than 32 MiB");
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    // An empty file skips the read, and Parse then refuses it as not a WAV file.
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return Fail(error, "cannot read " + path);
    std::string why;
    if (!Parse(bytes.data(), bytes.size(), out, &why)) return Fail(error, path + ": " + why);
    return true;
}

}  // namespace to

#include "platform/audio/VorbisStream.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/audio/WavData.h"

// The decoder's code lives in this file, its only user. It is C written to build as C++ too.
#include <stb_vorbis.h>

namespace to {
namespace {

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The position of the last whole page of the first logical stream: the track's length in
// frames. Stops at the first page that is cut off or not a page, so a truncated file counts
// only what it still holds.
uint64_t LastGranule(const uint8_t* data, size_t size) {
    constexpr uint64_t kNoPosition = ~uint64_t(0);
    uint64_t last = 0;
    size_t at = 0;
    uint32_t serial = 0;
    bool first = true;
    while (size - at >= 27) {
        const uint8_t* page = data + at;
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) break;
        const size_t segments = page[26];
        if (size - at - 27 < segments) break;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += page[27 + i];
        const size_t pageBytes = 27 + segments + body;
        if (size - at < pageBytes) break;
        if (first) serial = Le32(page + 14);
        first = false;
        if (Le32(page + 14) == serial) {
            const uint64_t granule = uint64_t(Le32(page + 6)) | uint64_t(Le32(page + 10)) << 32;
            if (granule != kNoPosition) last = granule;
            if (page[5] & 0x04) break;  // the stream's last page
        }
        at += pageBytes;
    }
    return last;
}

// The comment header's lengths against its own size. The decoder trusts them: a count or a
// length past the packet's end (a file cut inside it reads as 0xffffffff) makes it allocate
// nothing and write past it, or fail and then free what it never allocated.
bool CommentsFit(const uint8_t* data, size_t size) {
    // The stream's second packet, gathered from its segments over as many pages as it spans.
    std::vector<uint8_t> packet;
    size_t at = 0, index = 0;
    bool whole = false;
    while (!whole && size - at >= 27 && std::memcmp(data + at, "OggS", 4) == 0) {
        const size_t segments = data[at + 26];
        if (size - at - 27 < segments) return false;
        const uint8_t* lacing = data + at + 27;
        size_t body = at + 27 + segments;
        for (size_t i = 0; i < segments && !whole; ++i) {
            const size_t n = lacing[i];
            if (size - body < n) return false;
            if (index == 1) packet.insert(packet.end(), data + body, data + body + n);
            body += n;
            if (n < 255) whole = index++ == 1;
        }
        for (size_t i = 0; i < segments; ++i) at += lacing[i];
        at += 27 + segments;
        if (at > size) return false;
    }
    if (!whole) return false;
    const uint64_t end = packet.size();
    uint64_t p = 7;  // type and "vorbis"
    auto length = [&](uint64_t& out) {
        if (end < 4 || p > end - 4) return false;
        out = Le32(packet.data() + p);
        p += 4;
        return true;
    };
    uint64_t n = 0, count = 0;
    if (!length(n) || n > end - p) return false;
    p += n;
    if (!length(count) || count > (end - p) / 4) return false;
    for (uint64_t i = 0; i < count; ++i) {
        if (!length(n) || n > end - p) return false;
        p += n;
    }
    return true;
}

// Not zeroed: the decoder writes what it reads, and so only what it uses is made resident. (A
// calloc of a block the allocator has had back once is cleared in full, all four mebibytes of
// the headers' scratch block with it, each time a track is looked at.)
VorbisStream::Block NewBlock(size_t bytes) {
    return VorbisStream::Block(static_cast<char*>(std::malloc(bytes)));
}

}  // namespace

void VorbisStream::Free::operator()(char* block) const {
    std::free(block);
}

bool VorbisStream::Probe(const uint8_t* data, size_t size, Info& out, std::string* error) {
    if (size < 4 || std::memcmp(data, "OggS", 4) != 0) return Fail(error, "not an Ogg file");
    if (size > WavData::kMaxFileBytes) return Fail(error, "Ogg file larger than 32 MiB");
    // The push decoder parses the headers from the bytes given and stops before the audio.
    if (!CommentsFit(data, size))
        return Fail(error, "damaged Ogg Vorbis stream (its comment header does not fit)");
    // Its memory is a fixed block, so headers that ask for too much are refused instead of
    // met; untouched, most of the block is never made resident.
    const Block scratch = NewBlock(kMaxDecoderBytes);
    if (!scratch) return Fail(error, "out of memory for the Ogg decoder");
    const stb_vorbis_alloc alloc{scratch.get(), int(kMaxDecoderBytes)};
    int used = 0, code = 0;
    stb_vorbis* v = stb_vorbis_open_pushdata(data, int(size), &used, &code, &alloc);
    if (!v)
        return Fail(error,
                    "damaged Ogg Vorbis stream (decoder error " + std::to_string(code) + ")");
    const stb_vorbis_info header = stb_vorbis_get_info(v);
    stb_vorbis_close(v);
    // Setup memory stays, temporary memory is taken from the far end: during setup and then
    // for each frame decoded.
    const size_t decoderBytes =
        size_t(header.setup_memory_required) +
        std::max(size_t(header.setup_temp_memory_required), size_t(header.temp_memory_required)) +
        4096;
    if (header.channels < 1 || header.channels > 2)
        return Fail(error, "Ogg file has " + std::to_string(header.channels) +
                               " channels; 1 or 2 are supported");
    if (header.sample_rate < 8000 || header.sample_rate > 192000)
        return Fail(error, "Ogg sample rate " + std::to_string(header.sample_rate) +
                               " is outside 8000 to 192000");
    const uint64_t frames = LastGranule(data, size);
    if (frames == 0) return Fail(error, "Ogg file has no samples");
    if (frames > kMaxFrames) return Fail(error, "Ogg file is longer than ten minutes");
    out.sampleRate = int(header.sample_rate);
    out.channels = header.channels;
    out.frames = size_t(frames);
    out.decoderBytes = std::min(decoderBytes, kMaxDecoderBytes);
    return true;
}

std::unique_ptr<VorbisStream> VorbisStream::Open(const uint8_t* data, size_t size,
                                                 std::string* error) {
    Info info;
    if (!Probe(data, size, info, error)) return nullptr;
    Block memory = NewBlock(info.decoderBytes);
    if (!memory) {
        Fail(error, "out of memory for the Ogg decoder");
        return nullptr;
    }
    const stb_vorbis_alloc alloc{memory.get(), int(info.decoderBytes)};
    int code = 0;
    stb_vorbis* v = stb_vorbis_open_memory(data, int(size), &code, &alloc);
    if (!v) {
        Fail(error, "damaged Ogg Vorbis stream (decoder error " + std::to_string(code) + ")");
        return nullptr;
    }
    return std::make_unique<VorbisStream>(Token{}, std::move(memory), v, info);
}

VorbisStream::VorbisStream(Token, Block memoryIn, stb_vorbis* decoderIn, Info infoIn)
    : memory(std::move(memoryIn)), decoder(decoderIn), info(infoIn) {}

VorbisStream::~VorbisStream() {
    stb_vorbis_close(decoder);
}

bool VorbisStream::Seek(size_t frame) {
    if (frame >= info.frames) return false;
    return stb_vorbis_seek(decoder, unsigned(frame)) != 0;
}

size_t VorbisStream::Read(int16_t* out, size_t frames) {
    size_t got = 0;
    while (got < frames) {
        const size_t want = (frames - got) * size_t(info.channels);
        const int n = stb_vorbis_get_samples_short_interleaved(
            decoder, info.channels, out + got * size_t(info.channels),
            int(want > size_t(INT_MAX) ? INT_MAX : want));
        if (n <= 0) break;
        got += size_t(n);
    }
    return got;
}

}  // namespace to

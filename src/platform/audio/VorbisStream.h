// One Ogg Vorbis track decoded a little at a time from its compressed bytes, which the caller
// keeps alive. Everything about a file is checked before anything is decoded from it, so a
// damaged or lying file costs one error line, never a crash or a huge buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct stb_vorbis;

namespace to {

class VorbisStream {
    struct Token {};
    struct Free {
        void operator()(char* block) const;
    };

  public:
    // The decoder's memory, set aside whole when it opens.
    using Block = std::unique_ptr<char, Free>;

    // Decoded tracks longer than this are refused (ten minutes of stereo at 48 kHz).
    static constexpr size_t kMaxFrames = size_t(48000) * 600;
    // The most a file's headers may make the decoder set aside: a lying length in them is a
    // refusal, not a huge allocation. Our music needs under 200 KiB.
    static constexpr size_t kMaxDecoderBytes = size_t(4) << 20;

    struct Info {
        int sampleRate = 0;
        int channels = 0;
        size_t frames = 0;        // from the last page's position, so known before decoding
        size_t decoderBytes = 0;  // what decoding it takes, all set aside when it opens
    };

    // Reads the headers and the page positions only: no audio is decoded, so a device that
    // never plays the track pays next to nothing for it. False with one line in `error`.
    static bool Probe(const uint8_t* data, size_t size, Info& info, std::string* error);
    // Probes, then readies the decoder at the first frame; null with one line in `error`.
    static std::unique_ptr<VorbisStream> Open(const uint8_t* data, size_t size, std::string* error);

    // Made only by Open; takes over the decoder and the memory it lives in.
    VorbisStream(Token, Block memory, stb_vorbis* decoder, Info info);
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    const Info& GetInfo() const { return info; }
    // Moves to the exact sample frame; false when the file is damaged there.
    bool Seek(size_t frame);
    // Decodes up to `frames` interleaved 16-bit frames into `out`; fewer only at the end of
    // the file or where it is damaged. Allocates nothing: the decoder works in the memory it
    // was given when it opened.
    size_t Read(int16_t* out, size_t frames);

  private:
    Block memory;
    stb_vorbis* decoder;
    Info info;
};

}  // namespace to

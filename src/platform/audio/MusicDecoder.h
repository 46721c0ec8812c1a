// A compressed music track played into the output's format a block at a time, from any frame
// of the output: the audio thread decodes only what it is about to mix, into buffers sized when
// the track is opened, and an exact position is a seek in the compressed file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/VorbisStream.h"

namespace to {

class MusicDecoder {
    struct Token {};

  public:
    // Source frames decoded at a time: a few output buffers' worth.
    static constexpr size_t kWindowFrames = 4096;

    // Opens `ogg` for native-endian 16-bit output of `channels` at `rate`; null with one line
    // in `error`. Opening reads the headers and nothing of the audio.
    static std::unique_ptr<MusicDecoder> Open(std::shared_ptr<const std::vector<uint8_t>> ogg,
                                              int rate, int channels, std::string* error);
    // Made only by Open.
    MusicDecoder(Token, std::shared_ptr<const std::vector<uint8_t>> ogg,
                 std::unique_ptr<VorbisStream> stream, int rate, int channels);

    // The track's length in output frames.
    size_t Frames() const { return frames; }
    // Writes `count` frames starting at output frame `first` (below Frames()). In between
    // samples lie on the straight line between their neighbours, the track's last frame holds,
    // just as PcmUpsample converts a whole clip. Where the file cannot be decoded the frames
    // are silent and Damaged() turns true.
    void Render(size_t first, int16_t* out, size_t count);
    bool Damaged() const { return damaged; }

  private:
    // Makes source frames `frame` and `frame + 1` (or just `frame` at the end) readable from the
    // window; false where the file gives no audio.
    bool Hold(size_t frame);

    std::shared_ptr<const std::vector<uint8_t>> ogg;  // what `stream` reads
    std::unique_ptr<VorbisStream> stream;
    int inRate, inChannels, outRate, outChannels;
    size_t sourceFrames, frames;
    std::vector<int16_t> window;  // kWindowFrames interleaved source frames
    size_t windowStart = 0, windowCount = 0;
    size_t decodable;  // source frames past this gave no audio: silence without retrying
    bool seekFailed = false;
    bool damaged = false;
};

}  // namespace to

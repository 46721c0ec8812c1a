/*
 * Turns a compressed track held in memory into interleaved 16-bit output frames for whatever range
 * the caller asks. Render maps each output frame to a position between two source frames, has Hold
 * bring both into a sliding window, and blends them. Hold moves the window by reading on or by
 * seeking, so a window pointer is good only until the next Hold. A failed seek or read is
 * remembered, and the frames it affects come out as silence.
 */
#include "platform/audio/MusicDecoder.h"

#include <algorithm>
#include <cstring>

namespace to {

std::unique_ptr<MusicDecoder> MusicDecoder::Open(std::shared_ptr<const std::vector<uint8_t>> ogg,
                                                 int rate, int channels, std::string* error) {
    if (!ogg || rate <= 0 || channels < 1 || channels > 8) {
        if (error) *error = "no track or no output to play it to";
        return nullptr;
    }
    std::unique_ptr<VorbisStream> stream = VorbisStream::Open(ogg->data(), ogg->size(), error);
    if (!stream) return nullptr;
    // Moving the shared pointer leaves the vector's bytes where they are, so the address given to
    // the stream stays valid while the decoder holds them.
    return std::make_unique<MusicDecoder>(Token{}, std::move(ogg), std::move(stream), rate,
                                          channels);
}

// The initialisers read the member `stream`, not the emptied parameter, which works because
// `stream` is declared before the fields taken from it. The length rounds down: 3 source frames at
// 22050 Hz give 6 output frames at 44100 Hz.
MusicDecoder::MusicDecoder(Token, std::shared_ptr<const std::vector<uint8_t>> oggIn,
                           std::unique_ptr<VorbisStream> streamIn, int rate, int channels)
    : ogg(std::move(oggIn)),
      stream(std::move(streamIn)),
      inRate(stream->GetInfo().sampleRate),
      inChannels(stream->GetInfo().channels),
      outRate(rate),
      outChannels(channels),
      sourceFrames(stream->GetInfo().frames),
      frames(size_t(uint64_t(sourceFrames) * uint64_t(outRate) / uint64_t(inRate))),
      window(kWindowFrames * size_t(inChannels)),
      decodable(sourceFrames) {}

bool MusicDecoder::Hold(size_t frame) {
    // The last source frame has no successor, so there it is the only one needed.
    const size_t need = frame + 1 < sourceFrames ? frame + 1 : frame;
    const size_t end = windowStart + windowCount;
    if (frame >= windowStart && need < end) return true;
    if (seekFailed || need >= decodable) return false;
    const size_t ch = size_t(inChannels);
    // A frame exactly at the window's end needs no seek, since the stream's next read starts
    // there.
    if (frame < windowStart || frame > end) {
        // A jump (a new position, or the loop's wrap): the decoder moves to the exact frame.
        if (!stream->Seek(frame)) {
            seekFailed = damaged = true;
            return false;
        }
        windowStart = frame;
        windowCount = 0;
    } else {
        // Reading on: keep what is still needed, decode the rest of the window.
        const size_t keep = end - frame;
        // At most one frame is kept here. With a window of 0 to 4095, asking for frame 4095 also
        // needs 4096, so 4095 moves to the front and reading fills in behind it.
        std::memmove(window.data(), window.data() + (frame - windowStart) * ch,
                     keep * ch * sizeof(int16_t));
        windowStart = frame;
        windowCount = keep;
    }
    // A read may return fewer frames than asked for, so this repeats until the needed frame is in.
    while (windowStart + windowCount <= need) {
        const size_t got =
            stream->Read(window.data() + windowCount * ch, kWindowFrames - windowCount);
        if (got == 0) {
            // Later requests at or past this point fail at once, while earlier frames can still be
            // decoded.
            decodable = windowStart + windowCount;
            damaged = true;
            return false;
        }
        windowCount += got;
    }
    return true;
}

void MusicDecoder::Render(size_t first, int16_t* out, size_t count) {
    const size_t ch = size_t(inChannels);
    for (size_t i = 0; i < count; ++i, out += outChannels) {
        const size_t o = first + i;
        // The source position as a whole frame and a fraction of outRate: exact for any pair of
        // rates, and the same line PcmUpsample draws for a whole-number ratio.
        const uint64_t scaled = uint64_t(o) * uint64_t(inRate);
        // From 22050 to 44100 Hz, output frame 3 scales to 66150, which gives source frame 1 and
        // fraction 22050, halfway to frame 2.
        const size_t f = size_t(scaled / uint64_t(outRate));
        const int64_t fraction = int64_t(scaled % uint64_t(outRate));
        if (o >= frames || !Hold(f)) {
            std::fill(out, out + outChannels, int16_t(0));
            continue;
        }
        const int16_t* a = window.data() + (f - windowStart) * ch;
        const int16_t* b = f + 1 < sourceFrames ? a + ch : a;
        auto sample = [&](size_t c) {
            const int64_t x = a[c], y = b[c];
            // The product needs 64 bits: a difference of 65535 times 44100 overflows a 32-bit int.
            return int(x + (y - x) * fraction / outRate);
        };
        for (int c = 0; c < outChannels; ++c) {
            // With a source of two or more channels, outputs past the second keep this zero.
            int v = 0;
            if (inChannels == 1)
                v = sample(0);  // mono feeds every side
            else if (outChannels == 1)
                v = (sample(0) + sample(1)) / 2;
            else if (c < 2)
                v = sample(size_t(c));
            out[c] = int16_t(v);
        }
    }
}

}  // namespace to

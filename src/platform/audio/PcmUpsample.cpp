/*
 * Converts a whole clip in one pass, writing k output frames for each source frame along the line
 * to the next one. Everything it cannot handle is refused before the output is resized, so a false
 * result leaves the caller's buffer as it was.
 */
#include "platform/audio/PcmUpsample.h"

#include <cstring>

namespace to {

bool PcmUpsample::To(const WavData& data, int rate, int channels, std::vector<uint8_t>& out) {
    if (data.bitsPerSample != 16 || data.sampleRate <= 0 || rate % data.sampleRate != 0 ||
        channels < data.channels || channels < 1 || channels > 2 || data.frames == 0)
        return false;
    // 22050 Hz into 44100 Hz gives k = 2.
    const size_t k = size_t(rate / data.sampleRate);
    const size_t inChannels = size_t(data.channels);
    // Counted from the sample bytes, so a partial frame at the end is dropped.
    const size_t frames = data.SampleBytes() / (2 * inChannels);
    if (frames == 0) return false;
    // The file's samples are little-endian; read them byte by byte whatever the host.
    const uint8_t* bytes = data.Samples();
    auto in = [&](size_t frame, size_t c) {
        const uint8_t* p = bytes + (frame * inChannels + c) * 2;
        return int(int16_t(uint16_t(p[0] | (p[1] << 8))));
    };
    out.resize(frames * k * size_t(channels) * 2);
    int16_t* o = reinterpret_cast<int16_t*>(out.data());
    for (size_t f = 0; f < frames; ++f) {
        const size_t next = f + 1 < frames ? f + 1 : f;  // the last frame holds
        for (size_t j = 0; j < k; ++j) {
            for (size_t c = 0; c < size_t(channels); ++c) {
                const size_t from = c < inChannels ? c : 0;  // mono feeds both sides
                // With k = 2, neighbours 100 and 200 give 100 and then 150; 200 itself begins the
                // next source frame's turn.
                const int a = in(f, from), b = in(next, from);
                *o++ = int16_t(a + (b - a) * int(j) / int(k));
            }
        }
    }
    return true;
}

}  // namespace to

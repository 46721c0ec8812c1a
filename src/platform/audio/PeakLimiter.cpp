/*
 * Scales interleaved 16-bit frames in place by a fixed gain times an envelope, which carries over
 * from one call to the next so that recovery runs on across buffers.
 */
#include "platform/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace to {

PeakLimiter::PeakLimiter(float gainIn, float ceilingIn, float releaseSeconds, int sampleRate,
                         int channels)
    : gain(gainIn),
      ceiling(ceilingIn),
      recovery(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) *
                                        static_cast<float>(std::max(sampleRate, 1))))),
      width(static_cast<size_t>(std::max(channels, 1))) {}

void PeakLimiter::Process(int16_t* samples, size_t count) {
    constexpr float kFull = 32768.0f;
    const size_t frames = count / width;
    for (size_t f = 0; f < frames; ++f) {
        int16_t* frame = samples + f * width;
        int peak = 0;
        for (size_t c = 0; c < width; ++c) peak = std::max(peak, std::abs(int{frame[c]}));
        const float raised = static_cast<float>(peak) / kFull * gain;
        const float wanted = raised > ceiling ? ceiling / raised : 1.0f;
        // From a full envelope with gain 2 and ceiling 0.9, a peak of 24576 is raised to 1.5, so
        // the envelope drops to 0.6 within that same frame and the peak leaves at 0.9. Recovery
        // only approaches `wanted`.
        envelope = wanted < envelope ? wanted : envelope + (wanted - envelope) * recovery;
        const float k = gain * envelope;
        for (size_t c = 0; c < width; ++c) {
            const float out = std::round(static_cast<float>(frame[c]) * k);
            frame[c] = static_cast<int16_t>(std::clamp(out, -32768.0f, 32767.0f));
        }
    }
}

}  // namespace to

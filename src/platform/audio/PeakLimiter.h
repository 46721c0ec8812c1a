// The last stage of the mix: raises it to the loudness it is heard at and holds every peak under
// a ceiling, so that the game is loud enough beside other apps and never clips. Each channel is
// mixed in below its own volume, with headroom for the busiest moment; this gives the level back.
#pragma once

#include <cstddef>
#include <cstdint>

namespace to {

class PeakLimiter {
  public:
    // gain: the level the finished mix is raised by; ceiling: the largest sample out, as a share
    // of full scale; releaseSeconds: how long the gain takes to recover after a peak.
    // Frames are `channels` interleaved samples.
    PeakLimiter(float gain, float ceiling, float releaseSeconds, int sampleRate, int channels);

    // `count` 16-bit samples, whole frames, in place. The gain falls at once on a frame that
    // would pass the ceiling and recovers smoothly, so loud moments are held down without
    // clipping their waves.
    void Process(int16_t* samples, size_t count);

  private:
    float gain;
    float ceiling;
    float recovery;  // share of the way back to full gain covered per frame
    size_t width;    // samples per frame
    float envelope = 1.0f;
};

}  // namespace to

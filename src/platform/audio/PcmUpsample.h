// The common case of putting a clip into the output's format done directly: 16-bit samples at a
// whole fraction of the output's rate (the music's 22 kHz for a 44.1 kHz output), mono or stereo
// into stereo. A general resampler takes tens of milliseconds of start-up for a music track;
// this takes well under one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/WavData.h"

namespace to {

class PcmUpsample {
  public:
    // Fills `out` with native-endian 16-bit frames of `channels` (1 or 2) at `rate`, each
    // in-between sample on the straight line between its neighbours. False, leaving `out` alone,
    // for anything else: 8-bit samples, a rate that is no whole multiple, fewer output channels.
    static bool To(const WavData& data, int rate, int channels, std::vector<uint8_t>& out);
};

}  // namespace to

// Paces the forced advertisements within one run: one every roundsPerAd rounds closed without a
// continue. Not stored; every run counts afresh.
#pragma once

#include <cstdint>

namespace to {

class GameSessionData {
  public:
    GameSessionData() : roundsPerAd(5), roundsUntilAd(roundsPerAd) {}

    // Called once at every round reset; adWatched when the round was continued with a rewarded
    // video, which restarts the count. True when a forced advertisement is due now.
    bool ShowForcedAd(bool adWatched);

  private:
    int32_t roundsPerAd;
    int32_t roundsUntilAd;
};

}  // namespace to

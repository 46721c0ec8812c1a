// Paces the forced advertisements within one run: one every roundsPerAd rounds closed without a
// continue, and carries the result of the round just closed across the reload to the menu. Not
// stored; every run counts afresh.
#pragma once

#include <cstdint>
#include <optional>

namespace to {

class GameSessionData {
  public:
    GameSessionData() : roundsPerAd(5), roundsUntilAd(roundsPerAd) {}

    // Called once at every round reset; adWatched when the round was continued with a rewarded
    // video, which restarts the count. True when a forced advertisement is due now.
    bool ShowForcedAd(bool adWatched);

    // What the menu shows of the round closed last, until the next one starts.
    struct RoundResult {
        int32_t score = 0;
        int32_t coins = 0;
        bool newBest = false;
    };
    void SetLastRound(const RoundResult& result) { lastRound = result; }
    void ClearLastRound() { lastRound.reset(); }
    const std::optional<RoundResult>& LastRound() const { return lastRound; }

  private:
    int32_t roundsPerAd;
    int32_t roundsUntilAd;
    std::optional<RoundResult> lastRound;
};

}  // namespace to

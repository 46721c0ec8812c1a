// Every round closed in this run, as the report lists them. The round controller tells it of
// each round it closes when the scene has one (a run with --report or --rounds provides it).
#pragma once

#include <cstdint>
#include <vector>

namespace to {

class RoundLog {
  public:
    struct Round {
        int32_t score = 0;
        int32_t stack = 0;
        int32_t jumps = 0;
        int32_t perfectJumps = 0;
        int32_t credits = 0;
        int32_t bestCombo = 0;
        bool continued = false;  // a continue was taken in it
        bool forcedAd = false;   // closing it asked for a forced video
    };

    void Closed(const Round& round) { rounds.push_back(round); }
    const std::vector<Round>& Rounds() const { return rounds; }
    size_t Count() const { return rounds.size(); }

  private:
    std::vector<Round> rounds;
};

}  // namespace to

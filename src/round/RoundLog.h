// Every round closed in this run, as the report lists them. The round controller tells it of
// each round it closes when the scene has one (a run with --report or --rounds provides it).
#pragma once

#include <vector>

#include "round/RoundRecord.h"

namespace to {

class RoundLog {
  public:
    void Closed(const RoundRecord& round) { rounds.push_back(round); }
    const std::vector<RoundRecord>& Rounds() const { return rounds; }
    size_t Count() const { return rounds.size(); }

  private:
    std::vector<RoundRecord> rounds;
};

}  // namespace to

// One closed (or still running) round as the game, the round log and the report see it.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "data/GameStatistics.h"

namespace to {

struct RoundRecord {
    int32_t score = 0;
    int32_t stack = 0;
    int32_t jumps = 0;
    int32_t perfectJumps = 0;
    int32_t credits = 0;
    int32_t bestCombo = 0;
    bool continued = false;  // a continue was taken in it
    bool forcedAd = false;   // closing it asked for a forced video

    // The values of the round in play; whether closing it asks for a forced video is decided
    // later, so forcedAd starts false.
    static RoundRecord Of(const GameStatistics::RoundData& round, bool continued);

    // The report's form; the key order is part of it (tools compare reports as text).
    nlohmann::ordered_json ToJson() const;
};

}  // namespace to

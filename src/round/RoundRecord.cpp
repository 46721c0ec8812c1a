/*
 * Copies a round's values out of the statistics into a plain record and turns such a record into
 * JSON. The copy keeps its numbers when the statistics move on.
 */
#include "round/RoundRecord.h"

namespace to {

RoundRecord RoundRecord::Of(const GameStatistics::RoundData& round, bool continued) {
    return RoundRecord{.score = round.Score(),
                       .stack = round.Stack(),
                       .jumps = round.Jumps(),
                       .perfectJumps = round.PerfectJumps(),
                       .credits = round.Credits(),
                       .bestCombo = round.BestCombo(),
                       .continued = continued,
                       .forcedAd = false};
}

nlohmann::ordered_json RoundRecord::ToJson() const {
    // ordered_json keeps the order of insertion; the plain json type would sort by name and put
    // bestCombo first.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["score"] = score;
    j["stack"] = stack;
    j["jumps"] = jumps;
    j["perfectJumps"] = perfectJumps;
    j["credits"] = credits;
    j["bestCombo"] = bestCombo;
    j["continued"] = continued;
    j["forcedAd"] = forcedAd;
    return j;
}

}  // namespace to

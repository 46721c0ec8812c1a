/*
 * Counts down from 5: without a continue, four calls return false and the fifth returns true and
 * restarts.
 */
#include "data/GameSessionData.h"

namespace to {

bool GameSessionData::ShowForcedAd(bool adWatched) {
    if (adWatched) {
        roundsUntilAd = roundsPerAd;
        return false;
    }
    --roundsUntilAd;
    if (roundsUntilAd <= 0) {
        roundsUntilAd = roundsPerAd;
        return true;
    }
    return false;
}

}  // namespace to

/*
 * Fills the board once, on creation, from the session's last round, or hides it and shows
 * `instead` when there is none.
 */
#include "round/RoundResultBoard.h"

#include <string>

#include "data/GameData.h"

namespace to {

void RoundResultBoard::OnCreate() {
    const auto& last = GameData::SessionData().LastRound();
    Object().SetActive(last.has_value());
    if (instead) instead->SetActive(!last);
    if (!last) return;
    if (score) score->SetText("SCORE " + std::to_string(last->score));
    // 1 gives "+1 COIN", 0 gives "+0 COINS".
    if (coins)
        coins->SetText("+" + std::to_string(last->coins) + (last->coins == 1 ? " COIN" : " COINS"));
    if (newBest) newBest->SetActive(last->newBest);
}

}  // namespace to

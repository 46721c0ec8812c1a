// The player's lifetime statistics, loaded at start-up and folded with every finished round, and
// the values of the round in play.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/IPersistentData.h"
#include "data/SettingsStore.h"
#include "platform/store/Clock.h"

namespace to {

class GameStatistics {
  public:
    // The values of the round in play; all 0 in a fresh object.
    class RoundData {
      public:
        int32_t Score() const { return score; }
        void SetScore(int32_t value) { score = value; }
        int32_t Jumps() const { return jumps; }
        void SetJumps(int32_t value) { jumps = value; }
        int32_t PerfectJumps() const { return perfectJumps; }
        void SetPerfectJumps(int32_t value) { perfectJumps = value; }
        // Current stack size.
        int32_t Stack() const { return stack; }
        void SetStack(int32_t value) { stack = value; }
        // Credits collected in this round, not yet in the balance.
        int32_t Credits() const { return credits; }
        void SetCredits(int32_t value) { credits = value; }
        // Perfect jumps in a row; writing it also raises BestCombo.
        int32_t Combo() const { return combo; }
        void SetCombo(int32_t value) {
            combo = value;
            if (value > bestCombo) bestCombo = value;
        }
        int32_t BestCombo() const { return bestCombo; }

      private:
        int32_t score = 0;
        int32_t jumps = 0;
        int32_t perfectJumps = 0;
        int32_t stack = 0;
        int32_t credits = 0;
        int32_t combo = 0;
        int32_t bestCombo = 0;
    };

    // Loads the statistics and updates the day count at once. The day count reads and writes
    // "consequentDays" and "previousDay" in the settings themselves, on today's date from clock,
    // and flushes them. All three must outlive this object.
    GameStatistics(IPersistentData& dataApi, SettingsStore& settings, const Clock& clock);

    RoundData& Round() { return round; }
    const RoundData& Round() const { return round; }

    void Load();
    // Writes the statistics and flushes the persistent store.
    void Save();
    // Folds the round in play into the lifetime values, adds its credits to the balance, saves,
    // and starts a fresh round.
    void EndRound();

    int32_t HighScore() const { return highScore; }
    int32_t LifetimeCredits() const { return lifetimeCredits; }
    // The current balance of the persistent store.
    int32_t Credits() const { return data.Credits(); }
    int32_t Jumps() const { return lifetimeJumps; }
    int32_t PerfectJumps() const { return lifetimePerfects; }
    int32_t BestCombo() const { return lifetimeBestCombo; }
    void SetBestCombo(int32_t value) { lifetimeBestCombo = value; }
    int32_t TimesPlayed() const { return timesPlayed; }
    // Counted by the menu on every advertisement callback; stored with the next Save.
    int32_t TimesWatchedAd() const { return timesWatchedAd; }
    void SetTimesWatchedAd(int32_t value) { timesWatchedAd = value; }
    int32_t HighestStack() const { return highestStack; }
    void SetHighestStack(int32_t value) { highestStack = value; }
    // Calendar days in a row on which the game was started.
    int32_t ConsequentDays() const { return consequentDays; }
    void SetConsequentDays(int32_t value) { consequentDays = value; }
    // The last start date, "MM/dd/yyyy".
    const std::string& PreviousDay() const { return previousDay; }
    void SetPreviousDay(std::string value) { previousDay = std::move(value); }

  private:
    void CalculateConsequentDays();

    RoundData round;
    IPersistentData& data;
    int32_t highScore = 0;
    int32_t lifetimeCredits = 0;
    int32_t lifetimeJumps = 0;
    int32_t lifetimePerfects = 0;
    int32_t lifetimeBestCombo = 0;
    int32_t timesPlayed = 0;
    int32_t timesWatchedAd = 0;
    int32_t highestStack = 0;
    int32_t consequentDays = 0;
    std::string previousDay;
    SettingsStore& settings;
    const Clock& clock;
};

}  // namespace to

#include "data/GameStatistics.h"

#include <algorithm>
#include <limits>

#include "data/CalendarDate.h"
#include "data/SettingsKeys.h"

namespace to {
namespace {

// Lifetime totals stop at the 32-bit limit instead of wrapping into negative numbers; a round
// with negative values (never written by the game) still lowers them.
int32_t SaturatedSum(int32_t total, int32_t amount) {
    int64_t sum = int64_t{total} + int64_t{amount};
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(sum);
}

}  // namespace

GameStatistics::GameStatistics(IPersistentData& dataApi, KeyValueStore& storeIn,
                               const Clock& clockIn)
    : round(), data(dataApi), store(storeIn), clock(clockIn) {
    Load();
}

void GameStatistics::Load() {
    highScore = data.GetValue(SettingsKeys::HighScore);
    lifetimeJumps = data.GetValue(SettingsKeys::Jumps);
    lifetimeCredits = data.GetValue(SettingsKeys::LifetimeCredits);
    lifetimePerfects = data.GetValue(SettingsKeys::PerfectJumps);
    lifetimeBestCombo = data.GetValue(SettingsKeys::BestCombo);
    timesPlayed = data.GetValue(SettingsKeys::TimesPlayed);
    timesWatchedAd = data.GetValue(SettingsKeys::TimesWatchedAd);
    highestStack = data.GetValue(SettingsKeys::HighestStack);
    CalculateConsequentDays();
}

void GameStatistics::Save() {
    data.SetValue(SettingsKeys::HighScore, highScore);
    data.SetValue(SettingsKeys::Jumps, lifetimeJumps);
    data.SetValue(SettingsKeys::PerfectJumps, lifetimePerfects);
    data.SetValue(SettingsKeys::BestCombo, lifetimeBestCombo);
    data.SetValue(SettingsKeys::TimesPlayed, timesPlayed);
    data.SetValue(SettingsKeys::TimesWatchedAd, timesWatchedAd);
    data.SetValue(SettingsKeys::LifetimeCredits, lifetimeCredits);
    data.SetValue(SettingsKeys::HighestStack, highestStack);
    data.Save();
}

void GameStatistics::EndRound() {
    const RoundData& r = round;
    // Strict comparisons: a tie is not a new best.
    if (r.Score() > highScore) highScore = r.Score();
    if (r.BestCombo() > lifetimeBestCombo) lifetimeBestCombo = r.BestCombo();
    if (r.Stack() > highestStack) highestStack = r.Stack();
    lifetimeJumps = SaturatedSum(lifetimeJumps, r.Jumps());
    lifetimePerfects = SaturatedSum(lifetimePerfects, r.PerfectJumps());
    timesPlayed = SaturatedSum(timesPlayed, 1);
    lifetimeCredits = SaturatedSum(lifetimeCredits, r.Credits());
    data.AddCredits(r.Credits());
    Save();
    round = RoundData();
}

void GameStatistics::CalculateConsequentDays() {
    consequentDays = store.GetInt(SettingsKeys::ConsequentDays, 0);

    const CalendarDate today = CalendarDate::Of(clock.Now());
    std::optional<CalendarDate> previous;
    if (store.HasKey(SettingsKeys::PreviousDay)) {
        previousDay = store.GetText(SettingsKeys::PreviousDay).value_or("");
        previous = CalendarDate::Parse(previousDay);
    }
    // An absent or unreadable date counts as yesterday, so such a start continues the run.
    if (!previous) {
        previous = today.Previous();
        previousDay = previous->Format();
    }

    const int64_t days = today.DayNumber() - previous->DayNumber();
    if (days == 1) {
        consequentDays = SaturatedSum(consequentDays, 1);
    } else if (days >= 2) {
        consequentDays = 1;
    }
    // The count stays when the stored day is not in the past. Tomorrow is a start a little
    // behind the last one (a time zone crossed westwards): that day is kept, or the true next day
    // would look like a gap. A day after tomorrow was stored by a clock that was wrong (a year
    // ahead, the year 2999): keeping it would hold the count still until that day, so today
    // takes its place and the run goes on from the next true day.
    previousDay = days == -1 ? previous->Format() : today.Format();
    store.SetText(SettingsKeys::PreviousDay, previousDay);
    store.SetInt(SettingsKeys::ConsequentDays, consequentDays);
    // Flushed at once: a run that never ends a round (a menu left, then killed) has still been
    // started today, and the next day must follow on from it.
    store.Flush();
}

}  // namespace to

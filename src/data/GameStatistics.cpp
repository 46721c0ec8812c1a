#include "data/GameStatistics.h"

#include <algorithm>
#include <limits>

#include "data/CalendarDate.h"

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

GameStatistics::GameStatistics(IPersistentData& dataApi, SettingsStore& settingsIn,
                               const Clock& clockIn)
    : round(), data(dataApi), settings(settingsIn), clock(clockIn) {
    Load();
}

void GameStatistics::Load() {
    highScore = data.GetValue(Setting::HighScore);
    lifetimeJumps = data.GetValue(Setting::Jumps);
    lifetimeCredits = data.GetValue(Setting::LifetimeCredits);
    lifetimePerfects = data.GetValue(Setting::PerfectJumps);
    lifetimeBestCombo = data.GetValue(Setting::BestCombo);
    timesPlayed = data.GetValue(Setting::TimesPlayed);
    timesWatchedAd = data.GetValue(Setting::TimesWatchedAd);
    highestStack = data.GetValue(Setting::HighestStack);
    CalculateConsequentDays();
}

void GameStatistics::Save() {
    data.SetValue(Setting::HighScore, highScore);
    data.SetValue(Setting::Jumps, lifetimeJumps);
    data.SetValue(Setting::PerfectJumps, lifetimePerfects);
    data.SetValue(Setting::BestCombo, lifetimeBestCombo);
    data.SetValue(Setting::TimesPlayed, timesPlayed);
    data.SetValue(Setting::TimesWatchedAd, timesWatchedAd);
    data.SetValue(Setting::LifetimeCredits, lifetimeCredits);
    data.SetValue(Setting::HighestStack, highestStack);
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
    consequentDays = settings.Read(Setting::ConsequentDays);

    const CalendarDate today = CalendarDate::Of(clock.Now());
    std::optional<CalendarDate> previous;
    if (settings.Has(Setting::PreviousDay)) {
        previousDay = settings.ReadText(Setting::PreviousDay).value_or("");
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
    settings.WriteText(Setting::PreviousDay, previousDay);
    settings.Write(Setting::ConsequentDays, consequentDays);
    // Flushed at once: a run that never ends a round (a menu left, then killed) has still been
    // started today, and the next day must follow on from it.
    settings.Flush();
}

}  // namespace to

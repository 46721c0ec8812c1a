// Lifetime statistics: their keys, folding a round in, and counting consecutive days.
#include "data/GameStatistics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/PersistentDataPrefs.h"
#include "data/SettingsKeys.h"
#include "platform/store/FixedClock.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace to {
namespace {

using Value = MemoryKeyValueStore::Value;
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

// The members build on one another: settings wraps the store and data wraps settings. C++
// constructs members in the order of declaration, so this order must stay.
class GameStatisticsTest : public ::testing::Test {
  protected:
    // Loading and the day count happen while the object is constructed. A test must therefore fill
    // the store and set the clock before calling this, and calling it again over the same store
    // acts like a restart of the game.
    GameStatistics Start() { return GameStatistics(data, settings, clock); }

    MemoryKeyValueStore store;
    SettingsStore settings{store};
    PersistentDataPrefs data{settings};
    FixedClock clock{LocalDateTime{2026, 3, 15, 9, 30, 0}};
};

// Absent statistics read as zero and are not written back. Comparing the whole contents proves
// that just the two day keys appear.
TEST_F(GameStatisticsTest, FirstStartCountsOneDayAndWritesOnlyTheDayKeys) {
    GameStatistics stats = Start();
    EXPECT_EQ(stats.HighScore(), 0);
    EXPECT_EQ(stats.Jumps(), 0);
    EXPECT_EQ(stats.TimesPlayed(), 0);
    EXPECT_EQ(stats.Credits(), 0);
    EXPECT_EQ(stats.ConsequentDays(), 1);
    EXPECT_EQ(stats.PreviousDay(), "03/15/2026");
    const std::remove_cvref_t<decltype(store.Contents())> expected = {
        {"consequentDays", Value(int32_t{1})}, {"previousDay", Value(std::string("03/15/2026"))}};
    EXPECT_EQ(store.Contents(), expected);
    // The day counted is durable at once, not only at the end of a round.
    EXPECT_EQ(store.FlushCount(), 1);
}

// Each key gets a different number, so a statistic read from the wrong key shows up as a wrong
// value.
TEST_F(GameStatisticsTest, LoadReadsEachStatisticFromItsKey) {
    store.SetInt(SettingsKeys::HighScore, 11);
    store.SetInt(SettingsKeys::Jumps, 12);
    store.SetInt(SettingsKeys::LifetimeCredits, 13);
    store.SetInt(SettingsKeys::PerfectJumps, 14);
    store.SetInt(SettingsKeys::BestCombo, 15);
    store.SetInt(SettingsKeys::TimesPlayed, 16);
    store.SetInt(SettingsKeys::TimesWatchedAd, 17);
    store.SetInt(SettingsKeys::HighestStack, 18);
    store.SetInt(SettingsKeys::Credits, 19);
    GameStatistics stats = Start();
    EXPECT_EQ(stats.HighScore(), 11);
    EXPECT_EQ(stats.Jumps(), 12);
    EXPECT_EQ(stats.LifetimeCredits(), 13);
    EXPECT_EQ(stats.PerfectJumps(), 14);
    EXPECT_EQ(stats.BestCombo(), 15);
    EXPECT_EQ(stats.TimesPlayed(), 16);
    EXPECT_EQ(stats.TimesWatchedAd(), 17);
    EXPECT_EQ(stats.HighestStack(), 18);
    EXPECT_EQ(stats.Credits(), 19);
}

TEST_F(GameStatisticsTest, EndRoundFoldsTheRoundSavesAndStartsAFreshOne) {
    GameStatistics stats = Start();
    // Later flushes are counted relative to this one, so the checks measure what EndRound adds.
    const int flushes = store.FlushCount();  // the start's own, for the day count
    stats.SetTimesWatchedAd(2);              // counted by the menu, stored only with the next save
    EXPECT_FALSE(store.HasKey(SettingsKeys::TimesWatchedAd));

    // As in the load test, the numbers differ from one another, so a value folded into the wrong
    // statistic is noticed.
    GameStatistics::RoundData& round = stats.Round();
    round.SetScore(21);
    round.SetJumps(22);
    round.SetPerfectJumps(23);
    round.SetStack(24);
    round.SetCredits(25);
    round.SetCombo(26);
    round.SetCombo(1);  // only the best combo counts
    stats.EndRound();

    EXPECT_EQ(store.GetInt(SettingsKeys::HighScore), 21);
    EXPECT_EQ(store.GetInt(SettingsKeys::Jumps), 22);
    EXPECT_EQ(store.GetInt(SettingsKeys::PerfectJumps), 23);
    EXPECT_EQ(store.GetInt(SettingsKeys::HighestStack), 24);
    EXPECT_EQ(store.GetInt(SettingsKeys::LifetimeCredits), 25);
    // The round's credits go to two places, the balance that can be spent and the lifetime total.
    // Both started at zero, so both are 25 now.
    EXPECT_EQ(store.GetInt(SettingsKeys::Credits), 25);
    // The combo ended at 1, so 26 can only come from the round's best combo.
    EXPECT_EQ(store.GetInt(SettingsKeys::BestCombo), 26);
    EXPECT_EQ(store.GetInt(SettingsKeys::TimesPlayed), 1);
    EXPECT_EQ(store.GetInt(SettingsKeys::TimesWatchedAd), 2);
    // The whole save costs a single flush, however many keys it writes.
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_EQ(stats.Credits(), 25);

    // The round is fetched again instead of reusing the earlier reference, so the check holds
    // whether EndRound resets the object in place or replaces it.
    const GameStatistics::RoundData& fresh = stats.Round();
    EXPECT_EQ(fresh.Score(), 0);
    EXPECT_EQ(fresh.Jumps(), 0);
    EXPECT_EQ(fresh.PerfectJumps(), 0);
    EXPECT_EQ(fresh.Stack(), 0);
    EXPECT_EQ(fresh.Credits(), 0);
    EXPECT_EQ(fresh.Combo(), 0);
    EXPECT_EQ(fresh.BestCombo(), 0);

    // A second end without a round in between only counts the round.
    stats.EndRound();
    EXPECT_EQ(stats.TimesPlayed(), 2);
    EXPECT_EQ(stats.Jumps(), 22);
    EXPECT_EQ(stats.LifetimeCredits(), 25);
    EXPECT_EQ(stats.Credits(), 25);
    EXPECT_EQ(stats.HighScore(), 21);
    // The save is flushed even when the round brought nothing but one more game played.
    EXPECT_EQ(store.FlushCount(), flushes + 2);
}

// One case serves three statistics: the stored best, what the round reaches, and what must remain,
// which is the larger of the two.
struct MaximumCase {
    int32_t lifetime;
    int32_t round;
    int32_t expected;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base and make its members
// ambiguous.
class EndRoundMaximaTest : public GameStatisticsTest,
                           public ::testing::WithParamInterface<MaximumCase> {};

// The three maxima compare strictly; a tie or a worse round leaves them as they were.
TEST_P(EndRoundMaximaTest, KeepsTheBest) {
    const MaximumCase& c = GetParam();
    store.SetInt(SettingsKeys::HighScore, c.lifetime);
    store.SetInt(SettingsKeys::BestCombo, c.lifetime);
    store.SetInt(SettingsKeys::HighestStack, c.lifetime);
    GameStatistics stats = Start();
    stats.Round().SetScore(c.round);
    stats.Round().SetCombo(c.round);
    stats.Round().SetStack(c.round);
    stats.EndRound();
    EXPECT_EQ(stats.HighScore(), c.expected);
    EXPECT_EQ(stats.BestCombo(), c.expected);
    EXPECT_EQ(stats.HighestStack(), c.expected);
}

// With 40 stored, a round of 41 raises the best to 41, while 39 and 40 leave it at 40. Zero and
// the largest int32_t cover both ends of the range.
INSTANTIATE_TEST_SUITE_P(Rounds, EndRoundMaximaTest,
                         ::testing::Values(MaximumCase{40, 40, 40}, MaximumCase{40, 41, 41},
                                           MaximumCase{40, 39, 40}, MaximumCase{0, 0, 0},
                                           MaximumCase{Max, Max, Max}));

// The balance would be 99990 + 30 = 100020 and is cut to 99999, so just 9 of the 30 credits reach
// it. The lifetime total still takes all 30: 500 + 30 = 530.
TEST_F(GameStatisticsTest, BalanceStopsAtTheCapWhileLifetimeCreditsGrowInFull) {
    store.SetInt(SettingsKeys::Credits, 99990);
    store.SetInt(SettingsKeys::LifetimeCredits, 500);
    GameStatistics stats = Start();
    stats.Round().SetCredits(30);
    stats.EndRound();
    EXPECT_EQ(stats.Credits(), 99999);
    EXPECT_EQ(stats.LifetimeCredits(), 530);
}

// Overflow of a signed integer is undefined in C++, so the sums must be limited before they leave
// the range. Jumps would pass the maximum by 4 (Max - 1 + 5), and the games played by the one that
// EndRound counts. The credit balance has its own lower cap, so a stored Max comes down to 99999.
TEST_F(GameStatisticsTest, LifetimeSumsSaturateInsteadOfWrapping) {
    store.SetInt(SettingsKeys::Jumps, Max - 1);
    store.SetInt(SettingsKeys::PerfectJumps, Max);
    store.SetInt(SettingsKeys::LifetimeCredits, Max - 2);
    store.SetInt(SettingsKeys::TimesPlayed, Max);
    store.SetInt(SettingsKeys::Credits, Max);
    GameStatistics stats = Start();
    stats.Round().SetJumps(5);
    stats.Round().SetPerfectJumps(Max);
    stats.Round().SetCredits(Max);
    stats.EndRound();
    EXPECT_EQ(stats.Jumps(), Max);
    EXPECT_EQ(stats.PerfectJumps(), Max);
    EXPECT_EQ(stats.LifetimeCredits(), Max);
    EXPECT_EQ(stats.TimesPlayed(), Max);
    EXPECT_EQ(stats.Credits(), 99999);
}

// SetCombo replaces the current value and does not add to it. After 3, 5 and 2 the combo is 2 and
// the best is 5; a combo broken to 0 leaves the best alone.
TEST(RoundDataTest, ComboRaisesBestComboOnly) {
    GameStatistics::RoundData round;
    EXPECT_EQ(round.Combo(), 0);
    EXPECT_EQ(round.BestCombo(), 0);
    round.SetCombo(3);
    round.SetCombo(5);
    round.SetCombo(2);
    EXPECT_EQ(round.Combo(), 2);
    EXPECT_EQ(round.BestCombo(), 5);
    round.SetCombo(0);
    EXPECT_EQ(round.BestCombo(), 5);
}

struct DayCase {
    const char* what;
    // A variant rather than plain text, so that a case can also put an integer under the key that
    // should hold a date.
    std::optional<Value> previousDay;  // nullopt: key absent
    std::optional<int32_t> consequentDays;
    LocalDateTime now;
    int32_t expected;
    const char* storedDay = nullptr;  // the date kept afterwards; nullptr: today's
};

class DayCountTest : public GameStatisticsTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayCountTest, CountsCalendarDays) {
    const DayCase& c = GetParam();
    if (c.previousDay) {
        // The value is stored with its own type, since the case with an integer depends on the key
        // not holding text.
        if (auto* text = std::get_if<std::string>(&*c.previousDay)) {
            store.SetText(SettingsKeys::PreviousDay, *text);
        } else {
            store.SetInt(SettingsKeys::PreviousDay, std::get<int32_t>(*c.previousDay));
        }
    }
    // Left out when the case has no count, so that the start meets an absent key and not a stored
    // zero.
    if (c.consequentDays) store.SetInt(SettingsKeys::ConsequentDays, *c.consequentDays);
    clock.now = c.now;
    char today[16];
    // The date is stored month first with leading zeros. That is ten characters and a terminator,
    // which fits the buffer of 16.
    std::snprintf(today, sizeof today, "%02d/%02d/%04d", c.now.month, c.now.day, c.now.year);
    const std::string kept = c.storedDay ? c.storedDay : today;

    GameStatistics stats = Start();
    EXPECT_EQ(stats.ConsequentDays(), c.expected) << c.what;
    EXPECT_EQ(stats.PreviousDay(), kept) << c.what;
    // The store is checked as well as the object, because the next start sees only what was
    // stored.
    EXPECT_EQ(store.GetText(SettingsKeys::PreviousDay), kept) << c.what;
    EXPECT_EQ(store.GetInt(SettingsKeys::ConsequentDays), c.expected) << c.what;
    // A start flushes exactly once whatever it finds, even on the same day with nothing to change.
    EXPECT_EQ(store.FlushCount(), 1) << c.what;
}

Value Text(const char* text) {
    return Value(std::string(text));
}
constexpr LocalDateTime March15{2026, 3, 15, 9, 30, 0};

// From a count of 4: the same day keeps 4, the next day gives 5, and a gap starts again at 1. A
// stored date in the future also keeps 4. Text that is not a real date in the exact stored form is
// taken as yesterday and gives 5, so a damaged date does not cost the player the run. Days are
// calendar days, not spans of 24 hours: 02/28 to 03/01 is one day in 2025 but two in 2024, and the
// hour changes in March and October make no difference. A count at Max stays there.
INSTANTIATE_TEST_SUITE_P(
    Starts, DayCountTest,
    ::testing::Values(
        DayCase{"first start", std::nullopt, std::nullopt, March15, 1},
        DayCase{"date but no count", Text("03/14/2026"), std::nullopt, March15, 1},
        DayCase{"same day", Text("03/15/2026"), 4, March15, 4},
        DayCase{"same day just before midnight", Text("03/15/2026"), 4,
                LocalDateTime{2026, 3, 15, 23, 59, 59}, 4},
        DayCase{"next day", Text("03/14/2026"), 4, March15, 5},
        DayCase{"next day just after midnight", Text("03/14/2026"), 4,
                LocalDateTime{2026, 3, 15, 0, 0, 1}, 5},
        DayCase{"one day missed", Text("03/13/2026"), 4, March15, 1},
        DayCase{"years missed", Text("01/01/2020"), 9, March15, 1},
        // Tomorrow: a time zone crossed westwards; the later day stays, so that it is not a gap.
        DayCase{"tomorrow", Text("03/16/2026"), 4, March15, 4, "03/16/2026"},
        // After tomorrow: stored by a clock that was wrong; today takes its place.
        DayCase{"date after tomorrow", Text("03/17/2026"), 4, March15, 4},
        DayCase{"date a year ahead", Text("03/15/2027"), 4, March15, 4},
        DayCase{"date in the year 2999", Text("12/31/2999"), 4, March15, 4},
        DayCase{"month 13", Text("13/01/2026"), 4, March15, 5},
        DayCase{"February 30", Text("02/30/2026"), 4, March15, 5},
        DayCase{"no leading zeros", Text("2/3/2026"), 4, March15, 5},
        DayCase{"empty text", Text(""), 4, March15, 5},
        DayCase{"trailing space", Text("03/14/2026 "), 4, March15, 5},
        DayCase{"day first", Text("14/03/2026"), 4, March15, 5},
        DayCase{"an integer", Value(int32_t{20260314}), 4, March15, 5},
        DayCase{"year boundary", Text("12/31/2025"), 4, LocalDateTime{2026, 1, 1, 8, 0, 0}, 5},
        DayCase{"year boundary missed", Text("12/30/2025"), 4, LocalDateTime{2026, 1, 1, 8, 0, 0},
                1},
        DayCase{"onto February 29", Text("02/28/2024"), 4, LocalDateTime{2024, 2, 29, 8, 0, 0}, 5},
        DayCase{"off February 29", Text("02/29/2024"), 4, LocalDateTime{2024, 3, 1, 8, 0, 0}, 5},
        DayCase{"February 29 missed", Text("02/28/2024"), 4, LocalDateTime{2024, 3, 1, 8, 0, 0}, 1},
        DayCase{"no February 29", Text("02/28/2025"), 4, LocalDateTime{2025, 3, 1, 8, 0, 0}, 5},
        DayCase{"into summer time", Text("03/28/2026"), 4, LocalDateTime{2026, 3, 29, 0, 30, 0}, 5},
        DayCase{"out of summer time", Text("10/24/2026"), 4, LocalDateTime{2026, 10, 25, 23, 30, 0},
                5},
        DayCase{"count at the limit", Text("03/14/2026"), Max, March15, Max}));

TEST_F(GameStatisticsTest, ThreeDaysThenAMissedDay) {
    int32_t counts[4];
    // March 4 is left out, so the last start finds a gap of two days.
    const LocalDateTime days[4] = {{2026, 3, 1, 10, 0, 0},
                                   {2026, 3, 2, 10, 0, 0},
                                   {2026, 3, 3, 10, 0, 0},
                                   {2026, 3, 5, 10, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        clock.now = days[i];
        // Each pass builds new statistics over the same store, so the count is carried from one
        // day to the next by the stored keys alone.
        counts[i] = Start().ConsequentDays();
    }
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[2], 3);
    EXPECT_EQ(counts[3], 1);
}

// One start with the clock a year ahead (a gap, as far as that start can tell) must not hold the
// count still until that day comes: the true days after it count on at once.
TEST_F(GameStatisticsTest, ClockAheadOnceThenTrueDaysCountOn) {
    const LocalDateTime starts[] = {{2026, 3, 1, 10, 0, 0}, {2026, 3, 2, 10, 0, 0},
                                    {2026, 3, 3, 10, 0, 0}, {2027, 3, 3, 10, 0, 0},
                                    {2026, 3, 4, 10, 0, 0}, {2026, 3, 5, 10, 0, 0},
                                    {2026, 3, 6, 10, 0, 0}};
    std::vector<int32_t> counts;
    for (const LocalDateTime& now : starts) {
        clock.now = now;
        counts.push_back(Start().ConsequentDays());
    }
    // The start in 2027 sees a gap, resets the count to 1 and stores its own date. On March 4 that
    // date lies beyond tomorrow, so the count stays 1 and the true date replaces it. March 5 and 6
    // then count to 2 and 3. Had the date of 2027 been kept, the count would have stood still at
    // 1.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3, 1, 1, 2, 3}));
    EXPECT_EQ(store.GetText(SettingsKeys::PreviousDay), "03/06/2026");
}

}  // namespace
}  // namespace to

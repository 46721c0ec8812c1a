/*
 * Holds the achievements as a constant table and turns its rows into Achievement objects. A row
 * names a statistics getter and a target, and the progress function made from it divides the one
 * by the other when asked. Building the list therefore reads no statistics, which lets the
 * registry call this while it is still being built.
 */
#include "data/AchievementCatalog.h"

#include <cstdint>

#include "data/GameData.h"

namespace to {
namespace {

using Stats = GameStatistics;
using Statistic = int32_t (Stats::*)() const;

// The getter is kept as a member pointer, so a new achievement on an existing statistic needs just
// a new row. The target is a divisor and must not be zero.
struct AchievementRow {
    const char* name;
    Statistic statistic;
    int32_t target;
    const char* description;
};

// clang-format off
constexpr AchievementRow Rows[] = {
    {"ads50",            &Stats::TimesWatchedAd,  50,    "Watch ads 50 times"},
    {"ads100",           &Stats::TimesWatchedAd,  100,   "Watch ads 100 times"},
    {"stack50",          &Stats::HighestStack,    50,    "Reach height of 50 boxes"},
    {"stack100",         &Stats::HighestStack,    100,   "Reach height of 100 boxes"},
    {"stack150",         &Stats::HighestStack,    150,   "Reach height of 150 boxes"},
    {"games10",          &Stats::TimesPlayed,     10,    "Play 10 times"},
    {"games100",         &Stats::TimesPlayed,     100,   "Play 100 times"},
    {"games1000",        &Stats::TimesPlayed,     1000,  "Play 1000 times"},
    {"points100",        &Stats::HighScore,       100,   "Achieve 100 point high score"},
    {"points200",        &Stats::HighScore,       200,   "Achieve 200 point high score"},
    {"points300",        &Stats::HighScore,       300,   "Achieve 300 point high score"},
    {"points500",        &Stats::HighScore,       500,   "Achieve 500 point high score"},
    {"jumps5000",        &Stats::Jumps,           5000,  "Jump 5000 times"},
    {"perfectjumps5000", &Stats::PerfectJumps,    5000,  "Do perfect jump 5000 times"},
    {"combo20",          &Stats::BestCombo,       20,    "Do perfect jump 20 times in a row"},
    {"combo30",          &Stats::BestCombo,       30,    "Do perfect jump 30 times in a row"},
    {"combo40",          &Stats::BestCombo,       40,    "Do perfect jump 40 times in a row"},
    {"combo50",          &Stats::BestCombo,       50,    "Do perfect jump 50 times in a row"},
    {"collect500",       &Stats::LifetimeCredits, 500,   "Collect 500 lifetime coins"},
    {"collect5000",      &Stats::LifetimeCredits, 5000,  "Collect 5000 lifetime coins"},
    {"collect20000",     &Stats::LifetimeCredits, 20000, "Collect 20000 lifetime coins"},
    {"consequent3",      &Stats::ConsequentDays,  3,     "Play for 3 consequent days"},
    {"consequent5",      &Stats::ConsequentDays,  5,     "Play for 5 consequent days"},
    {"consequent10",     &Stats::ConsequentDays,  10,    "Play for 10 consequent days"},
};
// clang-format on

}  // namespace

// Reserves room for the whole table first, so adding the rows does not move entries already made.
std::vector<Achievement> MakeAchievementData() {
    std::vector<Achievement> list;
    list.reserve(std::size(Rows));
    for (const AchievementRow& row : Rows) {
        // Copied into locals so that the functions below capture plain values and do not refer to
        // the loop's row.
        Statistic statistic = row.statistic;
        // A float target makes the division fractional: 25 of 50 gives 0.5, where whole numbers
        // would give 0.
        float target = static_cast<float>(row.target);
        std::string description = row.description;
        list.emplace_back(
            row.name,
            [statistic, target] {
                // Goes through the registry on each call, so the progress follows the statistics
                // as they change.
                return static_cast<float>((GameData::Statistics().*statistic)()) / target;
            },
            [description] { return description; });
    }
    return list;
}

}  // namespace to

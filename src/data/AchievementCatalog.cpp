/*
 * Turns the rows of the constant table into achievements whose progress is worked out from the
 * live statistics at each call.
 */
#include "data/AchievementCatalog.h"

#include <string>

namespace to {

std::vector<Achievement> MakeAchievementData(const GameStatistics& statistics) {
    std::vector<Achievement> list;
    list.reserve(kAchievements.size());
    for (const AchievementDef& row : kAchievements) {
        const GameStatistics* stats = &statistics;
        auto statistic = row.statistic;
        // A float target keeps the division fractional: 25 ads watched of 50 give 0.5, where
        // integers would give 0.
        float target = static_cast<float>(row.target);
        std::string description(row.description);
        list.emplace_back(
            std::string(row.name),
            [stats, statistic, target] {
                return static_cast<float>((stats->*statistic)()) / target;
            },
            [description] { return description; });
    }
    return list;
}

}  // namespace to

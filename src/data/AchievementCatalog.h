// The game's 24 achievements, declared once: each is a lifetime statistic reaching a target.
// The registry builds its list from these rows once; the skin table names them by `name`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/Achievement.h"
#include "data/GameStatistics.h"

namespace to {

// X(id, name, statistic of GameStatistics, target, description). Achievements are computed,
// never stored or loaded, so their rows carry no path.
// The day runs keep the stored name "consequent" (part of every settings file and skin row);
// the player reads "consecutive".
#define TO_ACHIEVEMENTS(X)                                                                    \
    X(Ads50, "ads50", TimesWatchedAd, 50, "Watch ads 50 times")                               \
    X(Ads100, "ads100", TimesWatchedAd, 100, "Watch ads 100 times")                           \
    X(Stack50, "stack50", HighestStack, 50, "Reach height of 50 boxes")                       \
    X(Stack100, "stack100", HighestStack, 100, "Reach height of 100 boxes")                   \
    X(Stack150, "stack150", HighestStack, 150, "Reach height of 150 boxes")                   \
    X(Games10, "games10", TimesPlayed, 10, "Play 10 times")                                   \
    X(Games100, "games100", TimesPlayed, 100, "Play 100 times")                               \
    X(Games1000, "games1000", TimesPlayed, 1000, "Play 1000 times")                           \
    X(Points100, "points100", HighScore, 100, "Achieve 100 point high score")                 \
    X(Points200, "points200", HighScore, 200, "Achieve 200 point high score")                 \
    X(Points300, "points300", HighScore, 300, "Achieve 300 point high score")                 \
    X(Points500, "points500", HighScore, 500, "Achieve 500 point high score")                 \
    X(Jumps5000, "jumps5000", Jumps, 5000, "Jump 5000 times")                                 \
    X(PerfectJumps5000, "perfectjumps5000", PerfectJumps, 5000, "Do perfect jump 5000 times") \
    X(Combo20, "combo20", BestCombo, 20, "Do perfect jump 20 times in a row")                 \
    X(Combo30, "combo30", BestCombo, 30, "Do perfect jump 30 times in a row")                 \
    X(Combo40, "combo40", BestCombo, 40, "Do perfect jump 40 times in a row")                 \
    X(Combo50, "combo50", BestCombo, 50, "Do perfect jump 50 times in a row")                 \
    X(Collect500, "collect500", LifetimeCredits, 500, "Collect 500 lifetime coins")           \
    X(Collect5000, "collect5000", LifetimeCredits, 5000, "Collect 5000 lifetime coins")       \
    X(Collect20000, "collect20000", LifetimeCredits, 20000, "Collect 20000 lifetime coins")   \
    X(Consequent3, "consequent3", ConsequentDays, 3, "Play for 3 consecutive days")           \
    X(Consequent5, "consequent5", ConsequentDays, 5, "Play for 5 consecutive days")           \
    X(Consequent10, "consequent10", ConsequentDays, 10, "Play for 10 consecutive days")

enum class AchievementId {
#define TO_ACHIEVEMENT_ID(id, name, statistic, target, description) id,
    TO_ACHIEVEMENTS(TO_ACHIEVEMENT_ID)
#undef TO_ACHIEVEMENT_ID
};

struct AchievementDef {
    AchievementId id;
    std::string_view symbol;  // "Stack50": how game code names it, AchievementId::Stack50
    std::string_view name;    // "stack50": what skins and look-ups name it by
    int32_t (GameStatistics::*statistic)() const;
    int32_t target;
    std::string_view description;
};

inline constexpr std::array kAchievements{
#define TO_ACHIEVEMENT_ROW(id, name, statistic, target, description) \
    AchievementDef{AchievementId::id, #id, name, &GameStatistics::statistic, target, description},
    TO_ACHIEVEMENTS(TO_ACHIEVEMENT_ROW)
#undef TO_ACHIEVEMENT_ROW
};

// In table order. The progress functions read statistics when they are called; statistics must
// outlive the list.
std::vector<Achievement> MakeAchievementData(const GameStatistics& statistics);

}  // namespace to

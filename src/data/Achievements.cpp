/*
 * Scans the registry's table by name; the returned reference points into that table or this
 * object, and lives no longer than its owner.
 */
#include "data/Achievements.h"

#include "data/GameData.h"

namespace to {

const Achievement& Achievements::Data(std::string_view s) const {
    for (const Achievement& achievement : GameData::AchievementData()) {
        if (achievement.Name() == s) return achievement;
    }
    if (!fallback) {
        fallback.emplace(
            "error", [] { return 0.0f; }, [] { return std::string(); });
    }
    return *fallback;
}

}  // namespace to

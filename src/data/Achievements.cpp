/*
 * Scans the table in order, so with duplicate names the earlier row wins, and a miss still yields
 * a valid reference.
 */
#include "data/Achievements.h"

namespace to {

const Achievement& Achievements::Data(std::string_view s) const {
    for (const Achievement& achievement : table) {
        if (achievement.Name() == s) return achievement;
    }
    if (!fallback) {
        fallback.emplace(
            "error", [] { return 0.0f; }, [] { return std::string(); });
    }
    return *fallback;
}

}  // namespace to

// The table of the game's 24 achievements, from which the registry builds its list once.
#pragma once

#include <vector>

#include "data/Achievement.h"

namespace to {

// In table order. The progress functions read the registry's statistics when they are called,
// so call them only once the registry is built.
std::vector<Achievement> MakeAchievementData();

}  // namespace to

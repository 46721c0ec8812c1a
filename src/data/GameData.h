// The process-wide registry of player data: the persistent store, the statistics, the ad pacing,
// the skin and achievement services and their catalogs. Built once, on first use or by Start(),
// and kept until the process ends, across scene reloads.
#pragma once

#include <memory>
#include <vector>

#include "data/Achievement.h"
#include "data/Achievements.h"
#include "data/GameSessionData.h"
#include "data/GameStatistics.h"
#include "data/IPersistentData.h"
#include "data/SettingsStore.h"
#include "data/Skin.h"
#include "data/Skins.h"
#include "platform/store/Clock.h"
#include "platform/store/KeyValueStore.h"

namespace to {

class GameData {
  public:
    // Which persistent store the registry builds: the settings store, or the in-memory debug
    // store that starts with everything owned.
    enum class PersistentKind { Prefs, Debug };

    GameData() = delete;

    // Gives the registry its settings store and date source; both must outlive it. Must come
    // before the registry is built; later calls are ignored with a warning. Unconfigured, the
    // registry falls back to an in-memory store and the system clock.
    static void Configure(KeyValueStore& store, const Clock& clock,
                          PersistentKind kind = PersistentKind::Prefs);
    // Builds the registry now, unless it is built already.
    static void Start();
    static bool IsBuilt();
    // Drops the registry and its configuration, so that the next use builds a fresh one. For
    // tests only: references taken from the old registry dangle afterwards.
    static void ResetForTests();

    // Each accessor builds the registry first when needed.
    static IPersistentData& Persistent();
    static GameStatistics& Statistics();
    static GameSessionData& SessionData();
    static to::Skins& Skins();
    static to::Achievements& Achievements();
    static const std::vector<Achievement>& AchievementData();
    static const std::vector<std::unique_ptr<Skin>>& SkinData();
    // The door to every catalogued setting, for the few that are read and written directly.
    static SettingsStore& Settings();
};

}  // namespace to

/*
 * Holds the process-wide player data behind static accessors. Each accessor goes through Built(),
 * which on the first call constructs the parts from the configured store and clock, or from
 * fallbacks, and then returns the same registry until a reset. Configure therefore has an effect
 * only before that first call. The parts refer to one another by reference, so they are created
 * from the settings upwards and live together in one heap object.
 */
#include "data/GameData.h"

#include <stdexcept>

#include "data/AchievementCatalog.h"
#include "data/PersistentDataDebug.h"
#include "data/PersistentDataPrefs.h"
#include "data/SkinCatalog.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SystemClock.h"

namespace to {
namespace {

// Members are destroyed in reverse order, so the statistics go before the persistent data and
// settings they refer to, and the fallback clock and store go last.
struct Registry {
    // Used only when nobody configured the registry before its first use.
    std::unique_ptr<MemoryKeyValueStore> fallbackStore;
    std::unique_ptr<SystemClock> fallbackClock;
    std::unique_ptr<SettingsStore> settings;

    std::unique_ptr<IPersistentData> persistent;
    std::unique_ptr<GameStatistics> statistics;
    std::unique_ptr<GameSessionData> sessionData;
    std::unique_ptr<Skins> skins;
    std::unique_ptr<Achievements> achievements;
    std::vector<Achievement> achievementData;
    std::vector<std::unique_ptr<Skin>> skinData;
};

// The one process-wide object of the game: the configuration given before the build and the
// registry once built.
struct Holder {
    KeyValueStore* store = nullptr;
    const Clock* clock = nullptr;
    GameData::PersistentKind kind = GameData::PersistentKind::Prefs;
    std::unique_ptr<Registry> registry;
    bool building = false;
};

Holder& TheHolder() {
    static Holder holder;
    return holder;
}

std::unique_ptr<Registry> Build(const Holder& holder) {
    auto r = std::make_unique<Registry>();
    KeyValueStore* store = holder.store;
    const Clock* clock = holder.clock;
    if (!store) {
        LogWarning(
            "Player data has no settings store; progress is kept in memory and lost at exit");
        r->fallbackStore = std::make_unique<MemoryKeyValueStore>();
        store = r->fallbackStore.get();
    }
    if (!clock) {
        r->fallbackClock = std::make_unique<SystemClock>();
        clock = r->fallbackClock.get();
    }

    // The order matters: the statistics write the day count while they load, and the services
    // reach the catalogs only when called, after the build.
    r->settings = std::make_unique<SettingsStore>(*store);
    if (holder.kind == GameData::PersistentKind::Debug) {
        // Debug swaps only the persistent data; the statistics still read and write the day count
        // through the settings store.
        r->persistent = std::make_unique<PersistentDataDebug>();
    } else {
        r->persistent = std::make_unique<PersistentDataPrefs>(*r->settings);
    }
    r->statistics = std::make_unique<GameStatistics>(*r->persistent, *r->settings, *clock);
    r->sessionData = std::make_unique<GameSessionData>();
    r->skins = std::make_unique<Skins>(*r->persistent, r->skinData);
    // The vector is still empty, but its address is final: the service keeps a reference to it,
    // and returning the unique_ptr does not move the Registry.
    r->achievements = std::make_unique<Achievements>(*r->persistent, r->achievementData);
    r->achievementData = MakeAchievementData(*r->statistics);
    r->skinData = MakeSkinData(*r->persistent, *r->achievements);
    return r;
}

Registry& Built() {
    Holder& holder = TheHolder();
    if (!holder.registry) {
        // Nothing may read the registry while it is being built; that would be our own bug.
        if (holder.building) throw std::logic_error("GameData was used while being built");
        holder.building = true;
        try {
            holder.registry = Build(holder);
        } catch (...) {
            // The registry pointer is still null here, so with the flag cleared the next use tries
            // the build again instead of reporting a nested one.
            holder.building = false;
            throw;
        }
        holder.building = false;
    }
    return *holder.registry;
}

}  // namespace

void GameData::Configure(KeyValueStore& store, const Clock& clock, PersistentKind kind) {
    Holder& holder = TheHolder();
    if (holder.registry || holder.building) {
        LogWarning("Player data is already in use; its settings store can no longer be changed");
        return;
    }
    holder.store = &store;
    holder.clock = &clock;
    holder.kind = kind;
}

void GameData::Start() {
    Built();
}

bool GameData::IsBuilt() {
    // Peeks at the holder without starting a build; the answer stays false while one is still
    // running.
    return TheHolder().registry != nullptr;
}

void GameData::ResetForTests() {
    // Assigning a fresh Holder frees the old registry, sets the store and clock pointers back to
    // null and returns the kind to Prefs.
    TheHolder() = Holder();
}

IPersistentData& GameData::Persistent() {
    return *Built().persistent;
}
GameStatistics& GameData::Statistics() {
    return *Built().statistics;
}
GameSessionData& GameData::SessionData() {
    return *Built().sessionData;
}
Skins& GameData::Skins() {
    return *Built().skins;
}
Achievements& GameData::Achievements() {
    return *Built().achievements;
}
const std::vector<Achievement>& GameData::AchievementData() {
    return Built().achievementData;
}
const std::vector<std::unique_ptr<Skin>>& GameData::SkinData() {
    return Built().skinData;
}
SettingsStore& GameData::Settings() {
    return *Built().settings;
}

}  // namespace to

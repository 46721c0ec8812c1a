/*
 * Plugs the game into the app: identity, components, meshes, settings schema and scene check, then
 * the hooks of a run. OnStart sets up the player data and shares the round log with the scene.
 * That log's count then paces the memory samples and decides when a run limited by rounds may
 * stop. WriteReport finally turns the log, the player data and the samples into JSON.
 */
#include "game/TallOrderGame.h"

#include <algorithm>

#include "BuildConfig.h"
#include "audio/AudioComponents.h"
#include "data/GameData.h"
#include "data/GameSettingsSchema.h"
#include "fx/FxComponents.h"
#include "look/CharacterMesh.h"
#include "look/CoinMesh.h"
#include "menu/MenuComponents.h"
#include "platform/app/AppOptions.h"
#include "platform/app/PlatformComponents.h"
#include "platform/core/Assert.h"
#include "platform/core/ResidentMemory.h"
#include "platform/input/Input.h"
#include "platform/render/MeshLibrary.h"
#include "platform/scene/Scene.h"
#include "platform/store/Clock.h"
#include "platform/store/KeyValueStore.h"
#include "play/PlayComponents.h"
#include "round/Game.h"
#include "round/PortraitScreen.h"
#include "round/RoundComponents.h"
#include "round/SceneContract.h"

namespace to {
GameInfo TallOrderGame::Info() const {
    GameInfo info;
    info.title = "Tall Order";
    info.program = "tallorder";
    info.version = TALLORDER_VERSION;
    info.folder = "TallOrder";
    info.assetsVariable = "TALLORDER_ASSETS";
    info.storePackage = TALLORDER_PACKAGE_ID;
    info.referenceScreen = kPortraitScreen;
    return info;
}

void TallOrderGame::RegisterComponents(ComponentRegistry& registry) {
    RegisterPlatformComponents(registry);
    RegisterRoundComponents(registry);
    RegisterPlayComponents(registry);
    RegisterMenuComponents(registry);
    RegisterFxComponents(registry);
    RegisterAudioComponents(registry);
}

void TallOrderGame::RegisterMeshes(MeshLibrary& meshes) {
    meshes.Add("character", BuildCharacterMesh());
    meshes.Add("coin", BuildCoinMesh());
}

StoreSchema TallOrderGame::SettingsSchema() const {
    return GameSettingsSchema();
}

bool TallOrderGame::CheckScene(const SceneAsset& asset, std::string* problem) const {
    return SceneContract::Check(asset, problem);
}

void TallOrderGame::OnStart(Scene& scene, const AppOptions& run) {
    // The app provides both; the player's data has no home without them.
    KeyValueStore* store = scene.Get<KeyValueStore>();
    const Clock* clock = scene.Get<Clock>();
    TO_ASSERT(store != nullptr, "the app provides the settings store");
    TO_ASSERT(clock != nullptr, "the app provides the clock");
    // Kept without ownership because WriteReport is given no scene; the scene must still exist
    // when the report is written.
    played = &scene;
    // Player data is built before the first scene component can ask for it, on the real store.
    GameData::Configure(*store, *clock);
    GameData::Start();
    // The scene gets a pointer to this object's own log, so rounds recorded through it are the
    // ones counted and reported here.
    scene.Provide<RoundLog>(&log);
    if (options.autoplay) {
        // Without a seed in the run's options the seed is 1, so unseeded runs share it.
        autoPlayer = std::make_unique<AutoPlayer>(options.skill, run.seed.value_or(1));
        autoInput = &scene.Service<Input>();
    }
}

void TallOrderGame::BeforeFrame(Scene& scene) {
    // autoInput is set together with autoPlayer, so testing the player covers both.
    if (autoPlayer) autoPlayer->BeforeFrame(scene, *autoInput);
}

void TallOrderGame::AfterFrame(Scene&) {
    size_t closed = log.Count();
    // The count rests on a multiple for many frames, so the last sample's count is compared too.
    // With an interval of 10, the first frame at 10 rounds adds a sample and later frames at 10
    // add none.
    if (closed > 0 && closed % kMemoryEveryRounds == 0 &&
        (memory.empty() || memory.back().rounds != closed))
        memory.push_back({closed, ResidentMemoryBytes()});
}

void TallOrderGame::OnQuit(Scene&) {
    // Taken whatever the count, so even a run with no closed round has one sample; the last two
    // may share a count.
    memory.push_back({log.Count(), ResidentMemoryBytes()});
}

bool TallOrderGame::WantsToStop(const Scene&) const {
    // A limit of zero or less never stops the run.
    return options.rounds > 0 && static_cast<int64_t>(log.Count()) >= options.rounds;
}

void TallOrderGame::WriteReport(nlohmann::ordered_json& report) const {
    nlohmann::ordered_json rounds = nlohmann::ordered_json::array();
    for (const RoundRecord& r : log.Rounds()) rounds.push_back(r.ToJson());
    report["rounds"] = std::move(rounds);

    // The round still in play when the run ended, if any: its values so far.
    nlohmann::ordered_json current = nullptr;
    if (played) {
        Game* game = played->FindComponent<Game>();
        // A game that is not in play and has neither points nor boxes leaves "current" null.
        if (game && (game->CurrentGameState() == Game::GameState::game || game->RoundScore() > 0 ||
                     game->StackSize() > 0)) {
            current = RoundRecord::Of(GameData::Statistics().Round(), !game->allowRetry).ToJson();
        }
    }
    report["current"] = std::move(current);

    // The skins owned and worn at the end; a credit skin is owned only once paid for, so their
    // prices are what the balance lost to skins.
    Skins& skins = GameData::Skins();
    nlohmann::ordered_json owned = nlohmann::ordered_json::array();
    int64_t spent = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(GameData::SkinData().size()); ++i) {
        if (!skins.Unlocked(i)) continue;
        owned.push_back(i);
        // Achievement skins are listed as owned but add nothing, and a negative price counts as
        // zero: credit skins at 100 and -1 add 100.
        if (!skins.Data(i).IsAchievement()) spent += std::max(0, skins.Data(i).Price());
    }
    report["skinsOwned"] = std::move(owned);
    report["skin"] = skins.Current();
    report["spentOnSkins"] = spent;

    nlohmann::ordered_json samples = nlohmann::ordered_json::array();
    // A negative byte count is written as -1 instead of being divided; 2048 bytes become 2.
    for (const MemorySample& m : memory)
        samples.push_back({{"rounds", m.rounds},
                           {"residentKb", m.residentBytes < 0 ? -1 : m.residentBytes / 1024}});
    report["memory"] = std::move(samples);
}

}  // namespace to

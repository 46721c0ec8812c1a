// The game as the app sees it: its components, its scene, the rounds it reports (with the
// process's resident memory every hundred rounds, so soak runs can see growth) and when a run
// with --rounds is over; who it is and its own options.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayOptions.h"
#include "platform/app/AppDelegate.h"
#include "round/RoundLog.h"

namespace to {

class TallOrderGame final : public AppDelegate {
  public:
    GameInfo Info() const override;
    GameOptions* Options() override { return &options; }
    void RegisterComponents(ComponentRegistry& registry) override;
    void RegisterMeshes(MeshLibrary& meshes) override;
    std::string DefaultScene() const override { return "scenes/game.json"; }
    StoreSchema SettingsSchema() const override;
    bool CheckScene(const SceneAsset& asset, std::string* problem) const override;
    void OnStart(Scene& scene, const AppOptions& run) override;
    void BeforeFrame(Scene& scene) override;
    void AfterFrame(Scene& scene) override;
    bool WantsToStop(const Scene& scene) const override;
    void WriteReport(nlohmann::ordered_json& report) const override;
    void OnQuit(Scene& scene) override;

    const RoundLog& Log() const { return log; }

  private:
    RoundLog log;
    AutoplayOptions options;
    std::unique_ptr<AutoPlayer> autoPlayer;  // with --autoplay
    Input* autoInput = nullptr;              // where it presses, as a finger would
    const Scene* played = nullptr;           // from OnStart, for the report

    static constexpr size_t kMemoryEveryRounds = 100;
    struct MemorySample {
        size_t rounds;
        int64_t residentBytes;
    };
    std::vector<MemorySample> memory;  // at every hundredth closed round, then at the end
};

}  // namespace to

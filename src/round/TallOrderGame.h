// The game as the app sees it: its components, its scene, the rounds it reports and when a
// run with --rounds is over.
#pragma once

#include <memory>

#include "autoplay/AutoPlayer.h"
#include "platform/app/AppDelegate.h"
#include "round/RoundLog.h"

namespace to {

class TallOrderGame final : public AppDelegate {
  public:
    void RegisterComponents(ComponentRegistry& registry) override;
    std::string DefaultScene() const override { return "scenes/game.json"; }
    void OnStart(AppServices& services) override;
    void BeforeFrame(AppServices& services) override;
    bool WantsToStop(const AppServices& services) const override;
    void WriteReport(nlohmann::ordered_json& report) const override;

    const RoundLog& Log() const { return log; }

  private:
    RoundLog log;
    std::unique_ptr<AutoPlayer> autoPlayer;  // with --autoplay
    const AppServices* services = nullptr;
};

}  // namespace to

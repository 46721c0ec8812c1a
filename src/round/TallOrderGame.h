// The game as the app sees it: its components, its scene, the rounds it reports and when a
// run with --rounds is over.
#pragma once

#include "platform/app/AppDelegate.h"
#include "round/RoundLog.h"

namespace to {

class TallOrderGame final : public AppDelegate {
public:
    void RegisterComponents(ComponentRegistry& registry) override;
    std::string DefaultScene() const override { return "scenes/demo.json"; }
    void OnStart(AppServices& services) override;
    bool WantsToStop(const AppServices& services) const override;
    void WriteReport(nlohmann::ordered_json& report) const override;

    const RoundLog& Log() const { return log; }

private:
    RoundLog log;
    const AppServices* services = nullptr;
};

}  // namespace to

// The game as the app sees it: its components, its scene and its part of the report.
#pragma once

#include "platform/app/AppDelegate.h"

namespace to {

class TallOrderGame final : public AppDelegate {
  public:
    void RegisterComponents(ComponentRegistry& registry) override;
    std::string DefaultScene() const override { return "scenes/demo.json"; }
    void OnStart(AppServices& services) override;
};

}  // namespace to

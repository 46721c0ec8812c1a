// What the game plugs into the app: its components, its start-up, per-frame hooks (the
// autoplayer), when to stop, and its part of the report. The app knows nothing else of it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace to {

class ComponentRegistry;
struct AppServices;

class AppDelegate {
  public:
    virtual ~AppDelegate() = default;
    virtual void RegisterComponents(ComponentRegistry&) {}
    // Path below the asset root of the scene loaded without --scene.
    virtual std::string DefaultScene() const = 0;
    // Services exist and the scene file is parsed, but not yet loaded.
    virtual void OnStart(AppServices&) {}
    // After input was read and before the scene's frame.
    virtual void BeforeFrame(AppServices&) {}
    virtual void AfterFrame(AppServices&) {}
    virtual bool WantsToStop(const AppServices&) const { return false; }
    virtual void WriteReport(nlohmann::ordered_json&) const {}
    virtual void OnQuit(AppServices&) {}
};

}  // namespace to

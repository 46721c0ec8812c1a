// What the game plugs into the app: its components, its start-up, per-frame hooks (the
// autoplayer), when to stop, and its part of the report. The app knows nothing else of it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/store/StoreSchema.h"

namespace to {

class ComponentRegistry;
class SceneAsset;
struct AppServices;

class AppDelegate {
  public:
    virtual ~AppDelegate() = default;
    virtual void RegisterComponents(ComponentRegistry&) {}
    // Path below the asset root of the scene loaded without --scene.
    virtual std::string DefaultScene() const = 0;
    // The keys the settings file holds and what each may hold; unknown keys are kept as saved.
    virtual StoreSchema SettingsSchema() const { return {}; }
    // The parsed scene file, before anything is made of it: false with "<JSON path or object>:
    // <problem>" in `problem` when the game could not play it, and the app refuses the file.
    virtual bool CheckScene(const SceneAsset&, std::string*) const { return true; }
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

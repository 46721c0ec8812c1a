// What the game plugs into the app: who it is, its own options, its components and meshes, its
// start-up, per-frame hooks, when to stop, and its part of the report. The app knows nothing
// else of it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/app/GameInfo.h"
#include "platform/store/StoreSchema.h"

namespace to {

class ComponentRegistry;
class GameOptions;
class MeshLibrary;
class SceneAsset;
struct AppServices;

class AppDelegate {
  public:
    virtual ~AppDelegate() = default;
    virtual GameInfo Info() const { return {}; }
    // The game's own command-line options, filled while the app parses; null: none.
    virtual GameOptions* Options() { return nullptr; }
    virtual void RegisterComponents(ComponentRegistry&) {}
    // Adds the meshes the game's scenes name beside the engine's own; before the scene loads.
    virtual void RegisterMeshes(MeshLibrary&) {}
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

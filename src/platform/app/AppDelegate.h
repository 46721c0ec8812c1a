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
class Scene;
class SceneAsset;
struct AppOptions;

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
    // The services are provided to the scene and its file is parsed, but not yet loaded. The
    // hooks read services from the scene as components do (Scene::Service, Scene::Get).
    virtual void OnStart(Scene&, const AppOptions&) {}
    // After input was read and before the scene's frame; neither runs while a video shows.
    virtual void BeforeFrame(Scene&) {}
    virtual void AfterFrame(Scene&) {}
    virtual bool WantsToStop(const Scene&) const { return false; }
    virtual void WriteReport(nlohmann::ordered_json&) const {}
    virtual void OnQuit(Scene&) {}
};

}  // namespace to

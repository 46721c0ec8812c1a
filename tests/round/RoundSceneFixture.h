// A small game scene for the round-flow tests: the menu controller with its labels, the round
// controller, the countdown, a spawner with a bare box template, the character and the music
// handler, loaded from JSON so that closing a round really reloads it. The ad service, audio
// device, input and platform bridge are the recording ones.
#pragma once

#include <memory>
#include <string>

#include "data/RegistryFixture.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/android/HeadlessAndroidBridge.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "play/Character.h"
#include "play/Spawner.h"
#include "round/Game.h"
#include "round/MenuController.h"

namespace to {

// Counts the "StartGame" messages the menu sends to the object tagged "Player".
class StartGameProbe final : public Component {
    TO_COMPONENT(StartGameProbe)
  public:
    int received = 0;
    void OnCreate() override {
        On("StartGame", [this] { ++received; });
    }
};

class RoundSceneFixture : public RegistryFixture {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override;
    // Builds the registry (after a test has set stored values) and loads the scene.
    void Load();
    // Frames at 60 per second; the ad service answers after each, as the app's loop does.
    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

    // The live instances: every reload replaces them.
    MenuController& Menu() const { return *scene.FindComponent<MenuController>(); }
    Game& TheGame() const { return *scene.FindComponent<Game>(); }
    Spawner& TheSpawner() const { return *scene.FindComponent<Spawner>(); }
    SceneObject& Child(const char* path) const { return *scene.FindPath(path); }

    // A round from the play button to the character's report that it is over.
    void StartAndLose(int score = 0);
    // Takes the offer on screen; the video reports `result` on the next frame.
    void TakeContinue(VideoAdService::ShowResult result = VideoAdService::ShowResult::Finished);

    // The services outlive the scene, which is destroyed first.
    ComponentRegistry registry;
    ScriptedAdService ads;
    NullAudioDevice audio;
    Input input;
    HeadlessAndroidBridge android;
    std::shared_ptr<SceneAsset> asset;
    Scene scene;
};

}  // namespace to

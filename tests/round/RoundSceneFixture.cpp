/*
 * Builds a small round scene from JSON text and plays it frame by frame. SetUp registers the
 * component types and hands the recording services to the scene; Load, which a test calls itself,
 * then turns the text into an asset and runs a first frame. The remaining helpers act through the
 * live menu, round and spawner components, so they need a loaded scene.
 */
#include "RoundSceneFixture.h"

#include <gtest/gtest.h>

#include "audio/AudioComponents.h"
#include "platform/app/PlatformComponents.h"
#include "platform/audio/PlatformAudioComponents.h"
#include "platform/scene/SceneLoader.h"
#include "play/PlayComponents.h"
#include "round/RoundComponents.h"

namespace to {

namespace {

// In the values, "@/path" points at an object, "#Type" after it at a component on that object, and
// "$Box" at a template. A component named here has to be registered in SetUp before Load runs.
constexpr const char* kScene = R"({
  "tags": ["Player", "MenuController", "box", "stack"],
  "layers": ["Default", "box", "stack", "coin", "character"],
  "templates": {
    "Box": {"name": "Box", "tag": "box", "layer": "box", "components": {"BoxCollider": {}}}
  },
  "objects": [
    {"name": "MusicHandler", "components": {
      "AudioPlayer": {"music": true, "loop": true},
      "MusicHandler": {"menuMusic": "Sounds/music_menu", "gameMusic": "Sounds/music_game"}}},
    {"name": "Menu", "tag": "MenuController", "components": {
      "MenuController": {
        "menuButtons": "@/Menu/Buttons", "highScore": "@/Menu/HighScore",
        "highScoreText": "@/Menu/HighScore#Text", "audioText": "@/Menu/AudioText#Text",
        "soundText": "@/Menu/SoundText#Text", "newAchievement": "@/Menu/NewAchievement",
        "retryBtn": "@/Menu/RetryBtn", "retryTimerSlider": "@/Menu/RetryBtn#Slider",
        "storeView": "@/Menu/Store"},
      "AudioPlayer": {}, "SoundFxHandler": {}},
     "children": [
      {"name": "Buttons"},
      {"name": "HighScore", "components": {"Text": {}}},
      {"name": "AudioText", "components": {"Text": {}}},
      {"name": "SoundText", "components": {"Text": {}}},
      {"name": "NewAchievement"},
      {"name": "RetryBtn", "components": {"Slider": {}}},
      {"name": "Store"}]},
    {"name": "Countdown", "components": {
      "Text": {}, "RetryCountdown": {"countdown": "@/Countdown#Text"}}},
    {"name": "GameCanvas"},
    {"name": "Spawner", "components": {
      "Spawner": {"debug": false, "box": "$Box", "game": "@/Game#Game"}}},
    {"name": "Player", "tag": "Player", "layer": "character", "components": {
      "Character": {"game": "@/Game#Game"}, "SoundFxHandler": {}, "StartGameProbe": {}}},
    {"name": "Game", "components": {
      "Game": {"player": "@/Player", "spawner": "@/Spawner#Spawner", "GameCanvas": "@/GameCanvas",
               "Menu": "@/Menu#MenuController", "retry": "@/Countdown#RetryCountdown"}}}
  ]
})";

}  // namespace

void RoundSceneFixture::SetUp() {
    RegistryFixture::SetUp();
    RegisterPlatformComponents(registry);
    RegisterPlatformAudioComponents(registry);
    RegisterPlayComponents(registry);
    RegisterRoundComponents(registry);
    RegisterAudioComponents(registry);
    // A type of the tests' own, which the Player object in kScene carries.
    registry.Register<StartGameProbe>();
    ads.SetInitialized(true);
    ads.SetReady(true);
    // The services are provided under their interface types, so a component that asks for a
    // VideoAdService gets the scripted one.
    scene.Provide<VideoAdService>(&ads);
    scene.Provide<AudioDevice>(&audio);
    scene.Provide<Input>(&input);
    scene.Provide<AndroidBridge>(&android);
}

void RoundSceneFixture::Load() {
    std::string error;
    // No file is read: the text is kScene, and "round.json" is just the name given with it.
    asset = SceneLoader(registry).LoadText(kScene, "round.json", &error);
    ASSERT_TRUE(asset) << error;
    scene.SetSource(asset);
    ASSERT_TRUE(scene.Load(&error)) << error;
    Step();
}

void RoundSceneFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Input opens the frame before the scene reads it. Audio and ads come after the scene, so
        // a request made during a frame is already there for that frame's update.
        input.BeginFrame();
        scene.Frame(kDt);
        audio.Update(kDt);
        ads.Update(kDt);
    }
}

void RoundSceneFixture::StartAndLose(int score) {
    Menu().StartGame();
    Step();
    TheGame().SetRoundScore(score);
    // Stops the spawner so that the round ends through the direct call below and not through a
    // box. No frame runs after that call, so a test steps on itself if it needs one.
    TheSpawner().StopSpawn();
    TheGame().GameRoundOver();
}

void RoundSceneFixture::TakeContinue(VideoAdService::ShowResult result) {
    Menu().Retry();
    // The answer can be given only once Retry has asked for the video, and the Step after it lets
    // the ad service's update run.
    ASSERT_TRUE(ads.Answer(result));
    Step();
}

}  // namespace to

// One run of the game, step by step, from the parsed command line to the exit code. Each step
// that can fail prints its one line and gives the exit code, 0 to go on. Members are declared
// in the order they are made, so that the scene dies before the services it was given.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/android/AndroidBridge.h"
#include "platform/app/AppDelegate.h"
#include "platform/app/AppOptions.h"
#include "platform/app/Backend.h"
#include "platform/app/FrameStats.h"
#include "platform/app/SceneHost.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/LateAudioDevice.h"
#include "platform/audio/MixerAudioOpener.h"
#include "platform/core/Random.h"
#include "platform/core/ReferenceScreen.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecord.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshLibrary.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneAsset.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "platform/store/SystemClock.h"

namespace to {

class AppRun {
  public:
    AppRun(AppDelegate& delegate, const GameInfo& about, const AppOptions& given);
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;
    ~AppRun();

    // Starts reading and checking the scene file on a thread of its own, so that the window and
    // the GL driver come up meanwhile; AwaitScene waits for it and reports a bad file.
    int ReadScene();
    int AwaitScene();
    int OpenStore();
    int CheckOutputs();
    int StartDevices();
    int LoadScene();
    // A page fetches the sounds after the first frame: the audio output, which reads them as it
    // opens, waits from AwaitLaterAssets (before the first Tick) until FinishLoading.
    void AwaitLaterAssets();
    void FinishLoading();
    // Runs Tick until the run is over, sleeping while the device is in the background.
    void Loop();
    // One pass of the loop that never blocks, for a loop of the platform's own: a frame, or
    // while in the background only the events. False once the run is over.
    bool Tick();
    // Quits the scene and the game, saves, writes the screenshot and the report: the exit code.
    int Shutdown();

  private:
    // Prints "PROGRAM: LINE" on stderr and gives `code`.
    int Fail(int code, const std::string& line) const;
    std::string DataDirectory();
    void CountFrame(std::chrono::steady_clock::time_point frameStart);
    bool WriteReport();
    // --replay: reads the record, which gives the run its seed and ads mode.
    int ReadReplay();
    bool WriteRecord();

    AppDelegate& game;
    const GameInfo& info;
    const AppOptions& options;
    const std::string assets;
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::string error;

    ComponentRegistry registry;
    MeshLibrary meshes;
    std::shared_ptr<SceneAsset> asset;
    // The reading thread's own: it writes them, the rest reads them after AwaitScene.
    std::thread reader;
    int readCode = 0;
    std::string readError;
    std::unique_ptr<SqliteKeyValueStore> store;
    SystemClock clock;
    uint64_t seed = 0;
    std::unique_ptr<Random> random;
    Input input;
    ReferenceScreen reference;
    std::unique_ptr<Backend> backend;
    // Shared materials by name; renderers copy one on their first write of their own.
    MaterialLibrary materials;
    // Made once the first frame is shown. It stays until the run ends: on a machine without an
    // output, letting go of SDL's audio is itself a wait.
    std::unique_ptr<MixerAudioOpener> audioOpening;
    std::unique_ptr<AudioDevice> audio;
    // The audio device in a window, whose output opens after the first frame; null headless.
    LateAudioDevice* lateAudio = nullptr;
    bool laterAssetsIn = true;
    std::unique_ptr<SimulatedAdNetwork> ads;
    std::unique_ptr<AndroidBridge> android;
    std::unique_ptr<SceneHost> host;
    Scene* scene = nullptr;

    // The taps of --record as they are given, and those of --replay as they are played.
    InputRecord recording;
    InputRecord replaying;
    ScriptedInput replay;

    FrameStats stats;
    int64_t frames = 0;
    // Start-up lasts until the first frame is shown, and is counted from the process's start
    // when the kernel can say (else from the session's).
    double startupMs = 0.0;
};

}  // namespace to

// The whole game, headless, for tests: the real scene (or another file) with the recording
// audio device, the scripted ad service, an in-memory store, a fixed date and a seeded random
// source, stepped at a fixed delta with scripted input.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ads/ScriptedAdService.h"
#include "platform/android/HeadlessAndroidBridge.h"
#include "platform/app/AppDelegate.h"
#include "platform/app/SceneHost.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshLibrary.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/store/FixedClock.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "round/RoundLog.h"

namespace to {

class TestWorld {
  public:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr glm::ivec2 kScreen{1080, 1920};

    // $TALLORDER_ASSETS/scenes/game.json, as ctest sets it.
    static std::string GameScenePath();

    explicit TestWorld(uint64_t seed = 1);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // Builds player data on the store as it stands (tests may fill it first) and loads the
    // scene; false with the loader's line in `error`.
    bool Load(std::string* error, const std::string& scenePath = GameScenePath());

    // Frames as the app runs them: input, the ad service's answers, the scene, the audio.
    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / dt + 0.5f)); }
    // Steps until `done()` holds or `maxFrames` ran; true when it held.
    template <class Done>
    bool StepUntil(Done done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // The built-in player (--autoplay) of this skill and seed plays until `done()` holds or
    // `maxFrames` ran; true when it held. Any beforeFrame hook is replaced and cleared after.
    bool AutoPlayUntil(float skill, uint64_t seed, const std::function<bool()>& done,
                       int maxFrames);

    // A tap away from the interface (a key press): the character jumps on it in a round.
    void Tap();
    // Presses and releases the pointer on the centre of the active button that sends
    // `message`, as a finger would; false when no such button is on screen.
    bool Click(std::string_view message);
    // Presses and releases the pointer at `at` (pixels, origin top left).
    void ClickAt(glm::vec2 at);

    // A finger tap at a pixel: pressed for one frame, released there in the next.
    void TapAt(glm::vec2 at);
    // A finger pressed at `from`, moved to `to` over `steps` frames, held still for `hold`
    // frames and lifted there (a hold lets a list come to rest under the finger).
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8, int hold = 0);

    Scene& GetScene() { return host.GetScene(); }
    // One frame on the input as it stands, as the app runs it: of `dt`, or of `delta`.
    void Frame() { host.Frame(dt); }
    void Frame(float delta) { host.Frame(delta); }

    // Runs before each frame's scene update, after the input was read (the autoplayer's place).
    std::function<void(Scene&, Input&)> beforeFrame;
    // Events at instants of the scene's clock, fed to the frames that hold them.
    ScriptedInput script;
    // The frame delta every step runs at.
    float dt = kDt;

    // Starts the input of a frame of `dt`: the edges cleared, the span the frame will cover set.
    static void BeginInput(Input& input, const Scene& scene, float dt);

    MemoryKeyValueStore store;
    FixedClock clock{LocalDateTime{2026, 12, 22, 12, 0, 0}};
    NullAudioDevice audio;
    ScriptedAdService ads;
    HeadlessAndroidBridge android;
    Input input;
    Random random;
    MaterialLibrary materials;
    MeshLibrary meshes;
    ComponentRegistry registry;
    RoundLog log;

  private:
    // The game's place in the frame, where beforeFrame runs.
    class Hooks final : public AppDelegate {
      public:
        explicit Hooks(TestWorld& w) : world(w) {}
        std::string DefaultScene() const override { return {}; }
        void BeforeFrame(Scene& scene) override {
            if (world.beforeFrame) world.beforeFrame(scene, world.input);
        }

      private:
        TestWorld& world;
    };

    void Press(glm::vec2 at);
    Services Lent();

    bool releasePending = false;
    bool keyTapPending = false;
    glm::vec2 releaseAt{0.0f};
    Hooks hooks{*this};
    // Last: the scene dies first, while every service it uses is still there.
    SceneHost host;
};

}  // namespace to

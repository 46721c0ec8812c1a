// The host runs the player's frame: the services it was lent are the scene's, and while a video
// covers the screen the scene, the game's hooks and the sound all wait.
#include "platform/app/SceneHost.h"

#include <gtest/gtest.h>

#include "platform/ads/ScriptedAdService.h"
#include "platform/app/AppDelegate.h"
#include "platform/app/Backend.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace to {
namespace {

// Counts the hooks on both sides of the scene's frame, so a held frame shows as two counters
// standing still.
struct CountingGame final : AppDelegate {
    std::string DefaultScene() const override { return {}; }
    void BeforeFrame(Scene&) override { ++before; }
    void AfterFrame(Scene&) override { ++after; }
    int before = 0, after = 0;
};

TEST(SceneHost, LendsItsServicesAndHoldsTheSceneWhileAVideoShows) {
    Input input;
    Random random(3);
    ScriptedAdService ads;
    NullAudioDevice audio(0);
    Services lent;
    lent.input = &input;
    lent.random = &random;
    lent.ads = &ads;
    lent.audio = &audio;
    CountingGame game;
    SceneHost host(lent, &game);
    Scene& scene = host.GetScene();
    EXPECT_EQ(&scene.Service<Input>(), &input);
    EXPECT_EQ(&scene.Service<Random>(), &random);
    EXPECT_EQ(&scene.Service<VideoAdService>(), &ads);
    EXPECT_EQ(scene.Get<KeyValueStore>(), nullptr) << "what was not lent is not provided";

    // A quarter second is exact in binary, so the sums of audio time below carry no rounding.
    constexpr float dt = 0.25f;
    host.Frame(dt);
    EXPECT_EQ(scene.FrameNumber(), 1u);
    EXPECT_EQ(game.before, 1);
    EXPECT_EQ(game.after, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(audio.Time()), dt);

    ads.SetInitialized(true);
    ads.SetReady(true);
    bool answered = false;
    ads.Show("video", {[&](VideoAdService::ShowResult) { answered = true; }});
    ASSERT_TRUE(ads.IsShowing());
    // Had the host not held these three frames, the scene would be at frame 4 and the audio clock
    // at 1.0 instead of 0.25.
    for (int i = 0; i < 3; ++i) host.Frame(dt);
    EXPECT_EQ(scene.FrameNumber(), 1u) << "the scene waits behind the video";
    EXPECT_EQ(game.before, 1);
    EXPECT_EQ(game.after, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(audio.Time()), dt) << "and hears nothing";

    // The answer arrives in the frame's first step, so that frame is the scene's again.
    ASSERT_TRUE(ads.Answer(VideoAdService::ShowResult::Finished));
    host.Frame(dt);
    EXPECT_TRUE(answered);
    // Five host frames have run by now, but the three behind the video did not count: the scene is
    // at frame 2 and the audio clock at 0.5.
    EXPECT_EQ(scene.FrameNumber(), 2u);
    EXPECT_EQ(game.before, 2);
    EXPECT_FLOAT_EQ(static_cast<float>(audio.Time()), 2 * dt);
}

// Only Render matters here: it counts the draws the host lets through. The other overrides return
// fixed values to complete the interface.
struct CountingBackend final : Backend {
    bool PollEvents(Input&) override { return true; }
    bool Paused() const override { return false; }
    float FrameDelta() override { return 1.0f / 60.0f; }
    glm::ivec2 DrawableSize() const override { return {90, 160}; }
    void Render(Scene&, void (*)(OverlayPainter&, void*), void*) override { ++drawn; }
    bool Screenshot(const std::string&, std::string*) override { return false; }
    int drawn = 0;
};

TEST(SceneHost, AFrameThatEndsInAReloadIsNotDrawn) {
    Input input;
    Services lent;
    lent.input = &input;
    SceneHost host(lent, nullptr);
    Scene& scene = host.GetScene();
    ComponentRegistry registry;
    std::string error;
    // The scene needs a source of its own, since RequestReload below has to have something to load
    // again.
    auto asset =
        SceneLoader(registry).LoadText(R"({"objects": [{"name": "Thing"}]})", "host.json", &error);
    ASSERT_TRUE(asset) << error;
    scene.SetSource(asset);
    ASSERT_TRUE(scene.Load(&error)) << error;
    CountingBackend backend;

    host.Frame(0.1f);
    host.Draw(backend);
    EXPECT_EQ(backend.drawn, 1) << "the first load has had its frame by the first draw";
    // The request is carried out within the next host frame. That frame ends with fresh objects
    // that have not yet run, so Draw skips it and the count stays at 1. One more frame runs them
    // and the count reaches 2.
    scene.RequestReload();
    host.Frame(0.1f);
    host.Draw(backend);
    EXPECT_EQ(backend.drawn, 1) << "nothing of the new scene has started: the last frame stays";
    host.Frame(0.1f);
    host.Draw(backend);
    EXPECT_EQ(backend.drawn, 2);
}

}  // namespace
}  // namespace to

// The host runs the player's frame: the services it was lent are the scene's, and while a video
// covers the screen the scene, the game's hooks and the sound all wait.
#include "platform/app/SceneHost.h"

#include <gtest/gtest.h>

#include "platform/ads/ScriptedAdService.h"
#include "platform/app/AppDelegate.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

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
    for (int i = 0; i < 3; ++i) host.Frame(dt);
    EXPECT_EQ(scene.FrameNumber(), 1u) << "the scene waits behind the video";
    EXPECT_EQ(game.before, 1);
    EXPECT_EQ(game.after, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(audio.Time()), dt) << "and hears nothing";

    // The answer arrives in the frame's first step, so that frame is the scene's again.
    ASSERT_TRUE(ads.Answer(VideoAdService::ShowResult::Finished));
    host.Frame(dt);
    EXPECT_TRUE(answered);
    EXPECT_EQ(scene.FrameNumber(), 2u);
    EXPECT_EQ(game.before, 2);
    EXPECT_FLOAT_EQ(static_cast<float>(audio.Time()), 2 * dt);
}

}  // namespace
}  // namespace to

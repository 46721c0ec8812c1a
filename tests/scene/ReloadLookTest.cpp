// The reload that closes a round is never seen half made: the frame that reloads is not drawn,
// and the first one drawn after it already wears the palette, the skin and the balance.
#include <gtest/gtest.h>

#include <string>

#include "data/GameData.h"
#include "data/SettingsKeys.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "round/MenuController.h"
#include "support/TestWorld.h"

namespace to {
namespace {

constexpr const char* kGradient = "MainCamera/Background/Gradient";
constexpr const char* kCoins = "MainCamera/MenuCanvas/Menu/DragArea/Pages/Main/MenuCoin";
constexpr const char* kLook = "Character/Pivot/Look/char64";

TEST(ReloadLookTest, TheFirstFrameDrawnAfterARoundClosesWearsTheRoundsLook) {
    TestWorld world;
    world.store.SetInt(SettingsKeys::Credits, 40);
    world.store.SetInt(SettingsKeys::TimesPlayed, 6);  // a palette far from the scene's own
    std::string error;
    ASSERT_TRUE(world.Load(&error)) << error;
    world.Step();
    Scene& scene = world.GetScene();
    const Color sceneClear{0.3f, 0.35f, 0.7f, 1.0f};  // the camera's own, in game.json
    ASSERT_TRUE(world.Click("StartGame"));
    auto menu = [&] { return scene.FindComponent<MenuController>(); };
    // No tap: the first box knocks the character off, and the offer is declined.
    ASSERT_TRUE(world.StepUntil(
        [&] { return menu()->menuSts == MenuController::MenuStatus::retry; }, 60 * 8));
    world.StepSeconds(0.5f);
    const int loads = scene.LoadCount();
    ASSERT_TRUE(world.Click("Skip"));
    ASSERT_TRUE(world.StepUntil([&] { return scene.LoadCount() > loads; }, 60 * 3));
    EXPECT_FALSE(scene.FramedSinceLoad()) << "the reloading frame is not drawn";

    world.Step();
    ASSERT_TRUE(scene.FramedSinceLoad());
    const Camera& camera = *Camera::Main(scene);
    EXPECT_NE(camera.clearColor, sceneClear) << "the bars wear the palette";
    const Image& gradient = *scene.FindPath(kGradient)->GetComponent<Image>();
    EXPECT_NE(gradient.MaterialColor("_Color1"), nullptr) << "the background wears the palette";
    EXPECT_EQ(scene.FindPath(kCoins)->GetComponentInChildren<Text>()->GetText(),
              std::to_string(GameData::Persistent().Credits()));
    EXPECT_EQ(GameData::Persistent().Credits(), 40);
    MeshRenderer& look = *scene.FindPath(kLook)->GetComponent<MeshRenderer>();
    EXPECT_EQ(look.MaterialInstance().MainTexture(), "Textures/c_ninja");
}

}  // namespace
}  // namespace to

// The two small menu helpers: the coin counter and the screen kept awake.
#include "round/MenuCoinUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/RegistryFixture.h"
#include "platform/android/HeadlessAndroidBridge.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "round/ScreenSleep.h"

namespace to {
namespace {

// Runs the coin counter and the keep-awake component in bare scenes, frame by frame, and checks
// the label's text or the recorded platform calls. Both act during Scene::Frame, so a changed
// balance needs another frame before the label shows it.
class MenuCoinUpdateTest : public RegistryFixture {};

TEST_F(MenuCoinUpdateTest, TheCounterAddsTheRoundsCoinsToTheBalanceUntilTheRoundIsStored) {
    Scene scene;
    SceneObject& counter = scene.CreateObject("MenuCoin");
    Text& label = counter.AddComponent<Text>();
    counter.AddComponent<MenuCoinUpdate>();
    GameData::Persistent().AddCredits(40);

    scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(label.GetText(), "40");
    GameData::Statistics().Round().SetCredits(3);
    scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(label.GetText(), "43");
    // EndRound moves the 3 coins into the balance and clears them from the round, so the sum goes
    // from 40 + 3 to 43 + 0. Leaving them in the round as well would show 46.
    GameData::Statistics().EndRound();
    scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(label.GetText(), "43") << "the round's coins now are in the balance, counted once";
}

TEST(ScreenSleepTest, AsksForTheScreenToStayAwakeBeforeTheFirstFrame) {
    HeadlessAndroidBridge android;
    Scene scene;
    scene.Provide<AndroidBridge>(&android);
    scene.CreateObject("Sleep").AddComponent<ScreenSleep>();
    EXPECT_TRUE(android.Calls().empty());
    scene.Frame(1.0f / 60.0f);
    // The second frame shows that the request is made once and not repeated per frame.
    scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(android.Calls(), std::vector<std::string>{"KeepScreenAwake"});
}

}  // namespace
}  // namespace to

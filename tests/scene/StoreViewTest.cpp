// The store view leads on to what coins buy, and the rate button answers a tap even where no
// store app takes its link, through taps on the shipped scene.
#include <gtest/gtest.h>

#include <string>

#include "menu/MenuPageSwitch.h"
#include "platform/ui/Text.h"
#include "support/ShippedSceneTest.h"

namespace to {
namespace {

constexpr const char* kThanks =
    "MainCamera/MenuCanvas/Menu/DragArea/Pages/Main/MenuButtons/RateButton/Thanks";

class StoreViewTest : public ShippedSceneTest {
  protected:
    bool ThanksShown() {
        const Text* note = S().FindPath(kThanks)->GetComponent<Text>();
        return note->Enabled() && note->Object().ActiveInHierarchy();
    }
};

TEST_F(StoreViewTest, ItsSkinsButtonClosesItAndBringsTheCharacterPage) {
    ASSERT_TRUE(world.Click("ToggleStore"));
    world.Step();
    ASSERT_TRUE(Shown("StoreView"));
    ASSERT_TRUE(world.Click("ShowSkins"));
    world.StepSeconds(1.0f);
    EXPECT_FALSE(Shown("StoreView"));
    EXPECT_EQ(S().FindComponent<MenuPageSwitch>()->Page(), MenuPageSwitch::Pages::CHARACTER);
}

TEST_F(StoreViewTest, RatingThanksThePlayerOnlyWhereNoStoreAppOpens) {
    EXPECT_FALSE(ThanksShown());
    ASSERT_TRUE(world.Click("RateUs"));
    world.Step();
    EXPECT_TRUE(ThanksShown());
    EXPECT_EQ(world.android.LastLink().rfind("market://details?id=", 0), 0u);
    world.StepSeconds(2.0f);
    EXPECT_FALSE(ThanksShown()) << "a short note, gone on its own";

    world.android.SetStoreApp(true);
    ASSERT_TRUE(world.Click("RateUs"));
    world.Step();
    EXPECT_FALSE(ThanksShown()) << "the store app is the answer";
}

}  // namespace
}  // namespace to

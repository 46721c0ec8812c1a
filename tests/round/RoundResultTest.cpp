// The menu after a round in the shipped scene: the round's score, its coins and whether it was a
// new best stand on MAIN across the reload that closed it, until PLAY starts the next one.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Text.h"
#include "play/Character.h"
#include "round/Game.h"
#include "round/MenuController.h"
#include "support/ShippedSceneTest.h"

namespace to {
namespace {

using Status = MenuController::MenuStatus;

class RoundResultTest : public ShippedSceneTest {
  protected:
    RoundResultTest() : ShippedSceneTest(21) {}

    MenuController& Menu() { return *S().FindComponent<MenuController>(); }
    Game& TheGame() { return *S().FindComponent<Game>(); }
    std::string Label(const char* path) {
        return S().FindPath(path)->GetComponent<Text>()->GetText();
    }
    // Lets the built-in player play until it has stacked `boxes`, then loses the round without a
    // tap and takes NO THANKS once the offer has settled.
    void PlayAndClose(int boxes) {
        ASSERT_TRUE(world.Click("StartGame"));
        if (boxes > 0) {
            ASSERT_TRUE(world.AutoPlayUntil(
                1.0f, 4, [&] { return TheGame().StackSize() >= boxes; }, 60 * 30));
        }
        ASSERT_TRUE(world.StepUntil([&] { return Menu().menuSts == Status::retry; }, 60 * 8));
        score = TheGame().RoundScore();
        coins = TheGame().Credits();
        world.StepSeconds(0.5f);
        ASSERT_TRUE(world.Click("Skip"));
        world.Step(2);
        ASSERT_EQ(Menu().menuSts, Status::menu);
    }

    static constexpr const char* kBoard =
        "MainCamera/MenuCanvas/Menu/DragArea/Pages/Main/MenuButtons/LastRound";
    int score = 0;
    int coins = 0;
};

TEST_F(RoundResultTest, MainShowsTheLastRoundUntilPlayStartsTheNext) {
    EXPECT_FALSE(Shown("LastRound")) << "no round yet: the first-run line instead";
    EXPECT_TRUE(Shown("Subtitle"));

    PlayAndClose(3);
    ASSERT_GT(score, 0);
    EXPECT_TRUE(Shown("LastRound"));
    EXPECT_FALSE(Shown("Subtitle"));
    EXPECT_EQ(Label((std::string(kBoard) + "/Score").c_str()), "SCORE " + std::to_string(score));
    EXPECT_EQ(Label((std::string(kBoard) + "/Coins").c_str()),
              "+" + std::to_string(coins) + (coins == 1 ? " COIN" : " COINS"));
    EXPECT_TRUE(Shown("NewBest")) << "the first round with points is a new best";

    // Still there a while later, then one tap on PLAY starts the next round.
    world.StepSeconds(3.0f);
    EXPECT_TRUE(Shown("LastRound"));
    ASSERT_TRUE(world.Click("StartGame"));
    EXPECT_EQ(Menu().menuSts, Status::game);
    EXPECT_FALSE(Shown("LastRound"));

    // A round of no points is shown too, without the new best.
    ASSERT_TRUE(world.StepUntil([&] { return Menu().menuSts == Status::retry; }, 60 * 8));
    world.StepSeconds(0.5f);
    ASSERT_TRUE(world.Click("Skip"));
    world.Step(2);
    EXPECT_EQ(Label((std::string(kBoard) + "/Score").c_str()), "SCORE 0");
    EXPECT_EQ(Label((std::string(kBoard) + "/Coins").c_str()), "+0 COINS");
    EXPECT_FALSE(Shown("NewBest"));
}

}  // namespace
}  // namespace to

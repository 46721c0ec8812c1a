// A continue bought with a watched video is never lost to pauses: whatever interruptions come
// before the offer, on it, while the video plays and through the count back in, the player is
// put back on the stack and the round goes on.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "data/GameData.h"
#include "play/Character.h"
#include "round/Game.h"
#include "round/MenuController.h"
#include "round/RoundPause.h"
#include "support/TestWorld.h"

namespace to {
namespace {

using Status = MenuController::MenuStatus;
using State = RoundPause::State;

class ContinueAfterPausesTest : public ::testing::Test {
  protected:
    void Fresh(uint64_t seed) {
        own.reset();
        own = std::make_unique<TestWorld>(seed);
        std::string error;
        ASSERT_TRUE(own->Load(&error)) << error;
        own->beforeFrame = [this](Scene&, Input& input) {
            if (back) input.ReleaseBack();
            if (flicker) {
                input.SetFocused(false);
                input.SetFocused(true);
            }
            back = flicker = false;
        };
        own->Step();
    }
    TestWorld& W() { return *own; }
    Scene& S() { return W().GetScene(); }
    MenuController& Menu() { return *S().FindComponent<MenuController>(); }
    RoundPause& Pause() { return *S().FindComponent<RoundPause>(); }
    Character& Player() { return *S().FindWithTag("Player")->GetComponent<Character>(); }

    // One interruption of a kind picked by `kind`, and, when it paused, play on after `wait`.
    void Interrupt(int kind, float wait) {
        switch (kind) {
            case 0:  // focus lost and back within a frame
                flicker = true;
                W().Step();
                break;
            case 1:  // away for a while
                W().input.SetFocused(false);
                W().StepSeconds(wait);
                W().input.SetFocused(true);
                W().Step();
                break;
            case 2:
                W().Click("Pause");
                break;
            default:  // the back key: pauses a round, declines only the offer
                if (Menu().menuSts == Status::retry) return;
                back = true;
                W().Step();
                break;
        }
        W().StepSeconds(wait);
        if (Pause().CurrentState() == State::Paused) W().Click("Resume");
    }

    std::unique_ptr<TestWorld> own;
    bool back = false;
    bool flicker = false;
};

TEST_F(ContinueAfterPausesTest, AWatchedVideoAlwaysContinuesTheRound) {
    std::mt19937 rng(20);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_real_distribution<float> wait(0.0f, 0.8f);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        Fresh(static_cast<uint64_t>(trial + 1));
        ASSERT_TRUE(W().Click("StartGame"));
        // Interrupted on the way to the knock and through the fall.
        for (int i = 0; i < 3 && Menu().menuSts == Status::game; ++i)
            Interrupt(kind(rng), wait(rng));
        ASSERT_TRUE(W().StepUntil([&] { return Menu().menuSts == Status::retry; }, 60 * 12));
        // On the offer: focus comes and goes (the back key would decline it).
        for (int i = 0; i < 2; ++i) Interrupt(kind(rng) % 3, wait(rng) * 0.3f);
        if (Pause().CurrentState() == State::Paused) W().Click("Resume");
        ASSERT_EQ(Menu().menuSts, Status::retry);
        W().StepSeconds(0.45f);
        ASSERT_EQ(Menu().menuSts, Status::retry) << "the pauses held the offer's timer";
        ASSERT_TRUE(W().Click("Retry"));
        ASSERT_EQ(Menu().menuSts, Status::rewardAd);
        // The video plays; the game sees nothing of the interruptions meanwhile.
        for (int i = 0; i < 2; ++i) Interrupt(kind(rng), wait(rng));
        W().ads.Answer(VideoAdService::ShowResult::Finished);
        W().Step();
        // Interrupted through the count back in.
        for (int i = 0; i < 3; ++i) Interrupt(kind(rng), wait(rng));
        if (Pause().CurrentState() == State::Paused) W().Click("Resume");
        W().StepSeconds(0.3f);
        EXPECT_EQ(Menu().menuSts, Status::rewardAd) << "the menu came instead of the continue";
        EXPECT_EQ(GameData::Statistics().TimesPlayed(), 0) << "the round was closed";
        EXPECT_FALSE(Player().dead);
        EXPECT_EQ(S().FindComponent<Game>()->CurrentGameState(), Game::GameState::game);
    }
}

}  // namespace
}  // namespace to

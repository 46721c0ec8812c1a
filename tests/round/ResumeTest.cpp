// Going on after a pause in the shipped scene: whenever in its approach the coming box was when
// the player paused, a tap a normal reaction time after "GO" lands it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "play/Box.h"
#include "play/Character.h"
#include "play/Spawner.h"
#include "round/Game.h"
#include "round/ResumeTiming.h"
#include "round/RoundPause.h"
#include "support/TestWorld.h"

namespace to {
namespace {

constexpr glm::vec2 kFinger{540.0f, 1500.0f};

class ResumeTest : public ::testing::Test {
  protected:
    void Fresh() {
        own.reset();
        own = std::make_unique<TestWorld>(7);
        std::string error;
        ASSERT_TRUE(own->Load(&error)) << error;
        own->Step();
    }
    TestWorld& W() { return *own; }
    Scene& S() { return W().GetScene(); }
    Game& TheGame() { return *S().FindComponent<Game>(); }
    RoundPause& Pause() { return *S().FindComponent<RoundPause>(); }
    Character& Player() { return *S().FindWithTag("Player")->GetComponent<Character>(); }
    int Launched() { return S().FindComponent<Spawner>()->numBoxes; }

    std::unique_ptr<TestWorld> own;
};

TEST_F(ResumeTest, ATapAReactionTimeAfterGoLandsTheBoxWhereverItWasAtThePause) {
    // Untapped, how many frames the first box takes from its launch to the knock.
    Fresh();
    ASSERT_TRUE(W().Click("StartGame"));
    ASSERT_TRUE(W().StepUntil([&] { return Launched() == 1; }, 60 * 2));
    int approach = 0;
    while (!Player().dead && approach < 60 * 3) {
        W().Step();
        ++approach;
    }
    ASSERT_TRUE(Player().dead);
    ASSERT_GT(approach, 30);

    // Up to the knock: the press on the pause control comes in the frame after the last one
    // stepped, and that frame still moves the box, so the last two are too late to pause in.
    for (int at = 0; at < approach - 2; ++at) {
        SCOPED_TRACE("paused " + std::to_string(at) + " frames into the approach");
        Fresh();
        ASSERT_TRUE(W().Click("StartGame"));
        ASSERT_TRUE(W().StepUntil([&] { return Launched() == 1; }, 60 * 2));
        W().Step(at);
        ASSERT_FALSE(Player().dead);
        ASSERT_TRUE(W().Click("Pause"));
        W().StepSeconds(0.5f);
        ASSERT_TRUE(W().Click("Resume"));
        ASSERT_EQ(Pause().CurrentState(), RoundPause::State::CountingIn);
        ASSERT_TRUE(W().StepUntil(
            [&] { return Pause().CurrentState() == RoundPause::State::Running; }, 120));
        // The frame that put up "GO" has run; the finger goes down 0.3 s later.
        W().Step(17);
        W().TapAt(kFinger);
        W().StepSeconds(0.8f);
        EXPECT_EQ(TheGame().StackSize(), 1);
    }
}

// Every tap from the first frame after "GO" to the reaction time lands, for a box that was a
// moment from the character.
TEST_F(ResumeTest, EveryTapWithinTheReactionTimeLandsABoxThatWasAMomentAway) {
    const int reach = static_cast<int>(ResumeTiming::kReactionSeconds / TestWorld::kDt);
    for (int tap = 0; tap <= reach; tap += 3) {
        SCOPED_TRACE("tap " + std::to_string(tap) + " frames after GO");
        Fresh();
        ASSERT_TRUE(W().Click("StartGame"));
        ASSERT_TRUE(W().StepUntil([&] { return Launched() == 1; }, 60 * 2));
        // 0.1 s before the untapped knock (the first box's journey is 1.4 s).
        W().StepSeconds(1.1f);
        ASSERT_FALSE(Player().dead);
        ASSERT_TRUE(W().Click("Pause"));
        ASSERT_TRUE(W().Click("Resume"));
        ASSERT_TRUE(W().StepUntil(
            [&] { return Pause().CurrentState() == RoundPause::State::Running; }, 120));
        W().Step(tap);
        W().TapAt(kFinger);
        W().StepSeconds(0.8f);
        EXPECT_EQ(TheGame().StackSize(), 1);
    }
}

}  // namespace
}  // namespace to

// The first-run prompt in the shipped scene: a newcomer is told when to tap until the first
// landing ever, never after it, and the boxes come exactly as they would without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/SettingsKeys.h"
#include "play/Character.h"
#include "play/Spawner.h"
#include "round/Game.h"
#include "round/MenuController.h"
#include "round/TapHint.h"
#include "support/TestWorld.h"

namespace to {
namespace {

// A finger on the play field, away from every control.
constexpr glm::vec2 kFinger{540.0f, 1500.0f};

class TapHintTest : public ::testing::Test {
  protected:
    // A new game; `landedBefore` is a player who has landed a box in an earlier run.
    void Open(bool landedBefore) {
        own.reset();
        own = std::make_unique<TestWorld>(5);
        if (landedBefore) own->store.SetInt(SettingsKeys::LandedOnce, 1);
        std::string error;
        ASSERT_TRUE(own->Load(&error)) << error;
        own->Step();
    }
    TestWorld& W() { return *own; }
    Game& TheGame() { return *W().GetScene().FindComponent<Game>(); }
    TapHint& Hint() { return *W().GetScene().FindComponent<TapHint>(true); }
    Character& Player() { return *W().GetScene().FindWithTag("Player")->GetComponent<Character>(); }
    // Frames in which the prompt showed while stepping `frames` frames without a tap.
    int ShownWhileStepping(int frames) {
        int shown = 0;
        for (int i = 0; i < frames; ++i) {
            W().Step();
            shown += Hint().Showing() ? 1 : 0;
        }
        return shown;
    }

    std::unique_ptr<TestWorld> own;
};

TEST_F(TapHintTest, ANewcomerIsPromptedUntilTheFirstLandingAndNeverAgain) {
    Open(false);
    EXPECT_FALSE(Hint().Done());
    ASSERT_TRUE(W().Click("StartGame"));
    // Tap a newcomer's reaction time after the prompt came up.
    int shown = 0;
    const int react = static_cast<int>(0.2f / TestWorld::kDt);
    for (int i = 0; i < 60 * 4 && shown <= react; ++i) {
        shown += Hint().Showing() ? 1 : 0;
        if (shown > react) {
            W().TapAt(kFinger);
            break;
        }
        W().Step();
    }
    ASSERT_GT(shown, react) << "the prompt came up for the first box and stayed up";
    W().StepSeconds(1.0f);
    EXPECT_EQ(TheGame().StackSize(), 1) << "a tap when the prompt says so lands";
    EXPECT_TRUE(Hint().Done());
    EXPECT_EQ(W().store.GetInt(SettingsKeys::LandedOnce, 0), 1);

    // The next box knocks the untapping player off; the round closes and a new one starts.
    int later = 0;
    using Status = MenuController::MenuStatus;
    MenuController& menu = *W().GetScene().FindComponent<MenuController>();
    for (int i = 0; i < 60 * 8 && menu.menuSts != Status::retry; ++i)
        later += ShownWhileStepping(1);
    EXPECT_EQ(later, 0);
    W().StepSeconds(0.5f);  // the offer ignores taps as it comes up
    ASSERT_TRUE(W().Click("Skip"));
    W().Step(2);
    ASSERT_TRUE(W().Click("StartGame"));
    EXPECT_EQ(ShownWhileStepping(60 * 3), 0) << "not in the next round either";
}

// For every frame of the first box's approach: a finger that goes down right after a frame
// lands the box exactly when that frame showed the prompt.
TEST_F(TapHintTest, ThePromptShowsExactlyWhileATapLands) {
    std::vector<bool> shown;
    Open(false);
    ASSERT_TRUE(W().Click("StartGame"));
    for (int i = 0; i < 60 * 3 && !Player().dead; ++i) {
        W().Step();
        shown.push_back(Hint().Showing());
    }
    ASSERT_TRUE(Player().dead) << "untapped, the first box knocks the character off";
    const auto first = std::find(shown.begin(), shown.end(), true);
    ASSERT_NE(first, shown.end()) << "the prompt came up";
    const int from = static_cast<int>(first - shown.begin());
    const int to = static_cast<int>(shown.rend() - std::find(shown.rbegin(), shown.rend(), true));
    EXPECT_GE(to - from, static_cast<int>(0.3f / TestWorld::kDt)) << "long enough to react";

    // Around the window: from a quarter second before it to the knock.
    for (int frame = std::max(0, from - 15); frame < static_cast<int>(shown.size()); ++frame) {
        SCOPED_TRACE("tap after frame " + std::to_string(frame));
        Open(false);
        ASSERT_TRUE(W().Click("StartGame"));
        W().Step(frame + 1);
        ASSERT_EQ(Hint().Showing(), shown[frame]) << "the same seed plays the same round";
        W().TapAt(kFinger);
        W().StepSeconds(0.8f);
        EXPECT_EQ(TheGame().StackSize() == 1, static_cast<bool>(shown[frame]));
    }
}

TEST_F(TapHintTest, APlayerWhoLandedInAnEarlierRunIsNeverPrompted) {
    Open(true);
    EXPECT_TRUE(Hint().Done());
    ASSERT_TRUE(W().Click("StartGame"));
    EXPECT_EQ(ShownWhileStepping(60 * 3), 0);
    EXPECT_TRUE(Player().dead) << "the first box came and knocked, as it does for everyone";
}

TEST_F(TapHintTest, AFrameOfAnyLengthCostsThePromptNoMoreThanADisplaysFrame) {
    // The frames the prompt plays forward in one frame, through the first boxes of a round,
    // at a display's pace and now and then at ten thousand frames a second.
    Open(false);
    ASSERT_TRUE(W().Click("StartGame"));
    const auto cost = [&](float dt) {
        const int64_t before = Hint().LookedAhead();
        W().input.BeginFrame();
        W().GetScene().Frame(dt);
        return Hint().LookedAhead() - before;
    };
    int64_t display = 0, fine = 0;
    for (int frame = 0; frame < 60 * 3 && !Hint().Done(); ++frame) {
        display = std::max(display, cost(TestWorld::kDt));
        if (frame % 20 == 0) fine = std::max(fine, cost(1e-4f));
    }
    ASSERT_GT(display, 0) << "the prompt looked ahead";
    EXPECT_LE(fine, display);
}

TEST_F(TapHintTest, TheBoxesComeAsTheyWouldWithoutThePrompt) {
    // The same seed and the same player, with and without the prompt: every launch alike.
    using Launch = std::tuple<int, int, float, float>;
    const auto play = [&](bool landedBefore) {
        Open(landedBefore);
        std::vector<Launch> launches;
        int seen = 0;
        int frame = 0;
        W().AutoPlayUntil(
            1.0f, 9,
            [&] {
                const Spawner& spawner = *W().GetScene().FindComponent<Spawner>();
                if (spawner.numBoxes != seen) {
                    seen = spawner.numBoxes;
                    launches.emplace_back(frame, seen, spawner.lastTimers.x, spawner.lastTimers.y);
                }
                ++frame;
                return false;
            },
            60 * 20);
        return std::make_pair(launches, TheGame().RoundScore());
    };
    const auto prompted = play(false);
    const auto unprompted = play(true);
    ASSERT_GT(prompted.first.size(), 5u);
    EXPECT_EQ(prompted.first, unprompted.first);
    EXPECT_EQ(prompted.second, unprompted.second);
}

}  // namespace
}  // namespace to

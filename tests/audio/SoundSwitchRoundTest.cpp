// The sound switch in the shipped scene: switched off in the menu, it silences the round that
// follows, the high-score fanfare of the hidden in-round interface included.
#include <gtest/gtest.h>

#include <string>

#include "data/SoundCatalog.h"
#include "round/Game.h"
#include "support/TestWorld.h"

namespace to {
namespace {

struct SwitchCase {
    bool switchedOff;
    int fanfares;
};

class SoundSwitchRoundTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SoundSwitchRoundTest, TheFanfareFollowsTheSwitchFlippedInTheMenu) {
    const SwitchCase c = GetParam();
    TestWorld world(4);
    std::string error;
    ASSERT_TRUE(world.Load(&error)) << error;
    world.Step();
    if (c.switchedOff) {
        ASSERT_TRUE(world.Click("ToggleSound"));
    }
    world.audio.ClearPlays();

    // A first round always beats the stored high score of 0.
    ASSERT_TRUE(world.AutoPlayUntil(
        1.0f, 2,
        [&] {
            const Game* game = world.GetScene().FindComponent<Game>();
            return game && game->StackSize() >= 3;
        },
        60 * 20));
    world.Step(30);
    EXPECT_EQ(world.audio.PlayCount(NameOf(SoundEffect::HighScore)), c.fanfares);
    if (c.switchedOff) {
        for (const NullAudioDevice::PlayRecord& p : world.audio.Plays())
            EXPECT_TRUE(p.music) << p.clip << " on " << p.player << " after the switch was off";
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, SoundSwitchRoundTest,
                         ::testing::Values(SwitchCase{false, 1}, SwitchCase{true, 0}));

}  // namespace
}  // namespace to

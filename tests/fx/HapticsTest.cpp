// Vibration in the shipped scene: a short buzz on each perfect landing and a longer one on the
// knock, both gone once the OPTIONS switch is off, which is stored at once.
#include "fx/Haptics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/SettingsKeys.h"
#include "platform/ui/Text.h"
#include "play/Character.h"
#include "round/Game.h"
#include "round/MenuController.h"
#include "support/TestWorld.h"

namespace to {
namespace {

struct HapticsCase {
    bool switchedOff;
};

class HapticsTest : public ::testing::TestWithParam<HapticsCase> {};

TEST_P(HapticsTest, PerfectLandingsAndTheKnockBuzzUnlessSwitchedOff) {
    const bool off = GetParam().switchedOff;
    TestWorld world(6);
    std::string error;
    ASSERT_TRUE(world.Load(&error)) << error;
    world.Step();
    if (off) {
        const int flushes = world.store.FlushCount();
        ASSERT_TRUE(world.Click("ToggleVibration"));
        EXPECT_EQ(world.store.GetInt(SettingsKeys::VibrationEnabled, -1), 0);
        EXPECT_GT(world.store.FlushCount(), flushes);
        EXPECT_EQ(world.GetScene().FindComponent<MenuController>()->vibrationText->GetText(),
                  "VIBRATION OFF");
    }

    // Perfect landings by the built-in player, then no taps until the knock.
    Game* game = nullptr;
    ASSERT_TRUE(world.AutoPlayUntil(
        1.0f, 3,
        [&] {
            game = world.GetScene().FindComponent<Game>();
            return game && game->PerfectJumps() >= 2;
        },
        60 * 20));
    const Character& character = *world.GetScene().FindWithTag("Player")->GetComponent<Character>();
    ASSERT_TRUE(world.StepUntil([&] { return character.dead; }, 60 * 5));

    const auto& calls = world.android.Calls();
    const auto count = [&](int ms) {
        return std::count(calls.begin(), calls.end(), "Vibrate " + std::to_string(ms));
    };
    EXPECT_EQ(count(Haptics::kPerfectMs), off ? 0 : game->PerfectJumps());
    EXPECT_EQ(count(Haptics::kKnockMs), off ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Switch, HapticsTest,
                         ::testing::Values(HapticsCase{false}, HapticsCase{true}));

}  // namespace
}  // namespace to

// Steady play costs no heap allocation: once a round has made and freed enough boxes, coins and
// bursts for the scene to hold spares of each, its frames allocate nothing at all. Every
// allocation of the process counts, the physics library's included, not only the game's own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <string>

#include "autoplay/AutoPlayer.h"
#include "platform/scene/Scene.h"
#include "round/Game.h"
#include "support/AllocationHook.h"
#include "support/TestWorld.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void to::test::OnAllocation() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

namespace to {
namespace {

// Frames of play before counting, then counted. The scene keeps what a round frees for its next
// copies, so allocations stop once it holds spares of every part: in this seeded round by about
// its 5000th frame, except for a few each time more copies live at once than ever before (a new
// high of coins and bursts, at about frames 11000, 21000, 24000 and 31000), which add to the
// spares. The counted stretch lies between those and makes and frees about 190 boxes.
constexpr int kWarmUp = 12000;
constexpr int kCounted = 8000;

TEST(SteadyPlayAllocationTest, ARoundInSteadyPlayAllocatesNothingAFrame) {
    TestWorld world(7);
    world.audio.SetRecordLimit(0);  // the test device's record of plays is the test's, not play
    AutoPlayer player(1.0f, 7);
    world.ads.AnswerEveryShowWith(VideoAdService::ShowResult::Finished);
    std::string error;
    ASSERT_TRUE(world.Load(&error)) << error;
    world.beforeFrame = [&](Scene& scene, Input& input) { player.BeforeFrame(scene, input); };
    world.Step(kWarmUp);
    const Game* game = world.GetScene().FindComponent<Game>();
    ASSERT_NE(game, nullptr);
    const int stackBefore = game->StackSize();
    ASSERT_GT(stackBefore, 0) << "in a round";

    const long before = allocations.load();
    for (int frame = 0; frame < kCounted; ++frame) world.Step();
    const long made = allocations.load() - before;

    EXPECT_GT(game->StackSize(), stackBefore + 150) << "boxes made and freed all along";
    EXPECT_EQ(made, 0) << "allocations in " << kCounted << " frames of play";
}

}  // namespace
}  // namespace to

// Taps judged at their own instants: the same taps, at instants that fall anywhere inside the
// frames, give the same landings and the same score at 30, 60 and 120 frames a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "data/GameData.h"
#include "platform/input/ScriptedInput.h"
#include "play/Character.h"
#include "round/Game.h"
#include "round/RoundRecord.h"
#include "support/TestWorld.h"

namespace to {
namespace {

// What a round shows up to its first knock: each landing perfect (1) or not (0), in order, and
// the round's values when the character was knocked off.
struct Outcome {
    std::vector<int> landings;
    std::string round;
    bool knocked = false;
};

// Runs the game at `dt` until the character is first knocked off or `seconds` have passed, with
// `feed` giving the input of each frame, and watches the round values after every frame.
template <class Feed>
Outcome Play(float dt, double seconds, Feed feed) {
    TestWorld world(7);
    world.dt = dt;
    std::string error;
    EXPECT_TRUE(world.Load(&error)) << error;
    world.beforeFrame = feed;
    Outcome out;
    int jumps = 0, perfect = 0;
    while (world.GetScene().ScaledTime() < seconds && !out.knocked) {
        world.Step();
        const Game* game = world.GetScene().FindComponent<Game>();
        const Character* character = world.GetScene().FindComponent<Character>();
        if (!game || !character) continue;
        if (game->Jumps() > jumps) {
            out.landings.push_back(game->PerfectJumps() > perfect ? 1 : 0);
            jumps = game->Jumps();
            perfect = game->PerfectJumps();
        }
        out.knocked = character->dead;
    }
    out.round = RoundRecord::Of(GameData::Statistics().Round(), false).ToJson().dump();
    return out;
}

TEST(InstantTest, TheSameTapsGiveTheSameLandingsAndScoreAtEveryFrameRate) {
    constexpr double kSeconds = 60.0;
    // The taps: a fair player's, at a frame rate above all the others, with the instant of every
    // press and release as the game got it.
    ScriptedInput taps;
    int offFrame = 0;
    AutoPlayer player(0.7f, 3);
    const Outcome recorded = Play(1.0f / 240.0f, kSeconds, [&](Scene& scene, Input& input) {
        player.BeforeFrame(scene, input);
        const glm::vec2 at = input.PointerPosition();
        if (input.PrimaryDown()) taps.Add({input.PressInstant(), ScriptedInput::Kind::Press, at});
        if (input.AnyPressBegan() && !input.PrimaryDown())
            taps.Add({input.PressInstant(), ScriptedInput::Kind::Key, at});
        if (input.PrimaryUp()) taps.Add({input.ReleaseInstant(), ScriptedInput::Kind::Release, at});
    });
    // A round with plain and perfect landings, ended by a knock, and taps that fall inside the
    // frames of the slower rates.
    ASSERT_TRUE(recorded.knocked);
    ASSERT_GE(recorded.landings.size(), 10u);
    EXPECT_GT(std::count(recorded.landings.begin(), recorded.landings.end(), 0), 0);
    EXPECT_GT(std::count(recorded.landings.begin(), recorded.landings.end(), 1), 0);
    for (const ScriptedInput::Event& e : taps.Events()) {
        const double frames = e.at * 120.0;
        if (frames - static_cast<double>(static_cast<int64_t>(frames)) > 1e-3) ++offFrame;
    }
    EXPECT_GT(offFrame, 10) << "taps between the frames of 120 a second";

    for (const float fps : {30.0f, 60.0f, 120.0f}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(fps)) + " frames a second");
        ScriptedInput script = taps;
        const Outcome replayed =
            Play(1.0f / fps, kSeconds, [&](Scene&, Input& input) { script.Apply(input); });
        EXPECT_EQ(replayed.landings, recorded.landings);
        EXPECT_EQ(replayed.round, recorded.round);
        EXPECT_TRUE(replayed.knocked);
    }
}

}  // namespace
}  // namespace to

// The built-in player in a small headless game: it starts rounds with the play button, lands
// runs of boxes at full skill, dies at none, answers the continue offer by its stack and makes
// the same taps for the same seed.
#include "autoplay/AutoPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "play/Character.h"
#include "play/LandingPredictor.h"
#include "round/Game.h"
#include "round/MenuController.h"
#include "support/TestWorld.h"

namespace to {
namespace {

std::string ScenePath() {
    return (std::filesystem::path(__FILE__).parent_path() / "scene.json").string();
}

// A headless game driven by the player, frames run as the app runs them.
class Played {
  public:
    Played(float skill, uint64_t playerSeed, uint64_t gameSeed = 5,
           const std::string& scene = ScenePath())
        : world(gameSeed), player(skill, playerSeed) {
        world.ads.AnswerEveryShowWith(VideoAdService::ShowResult::Finished);
        std::string error;
        loaded = world.Load(&error, scene);
        EXPECT_TRUE(loaded) << error;
    }

    // One frame; the player plays it unless `idle`; `tap` adds a key press of the test's own.
    void Step(bool idle = false, bool tap = false, double tapAt = -1.0) {
        TestWorld::BeginInput(world.input, world.GetScene(), dt);
        if (tap) world.input.PressOther(tapAt);
        if (!idle) {
            const int before = player.Taps();
            player.BeforeFrame(world.GetScene(), world.input);
            if (player.Taps() != before) {
                tapFrames.push_back(frames);
                // A tap with the pointer must not land on the interface.
                const EventSystem* events = world.GetScene().Get<EventSystem>();
                if (world.input.PrimaryDown()) {
                    ++pointerTaps;
                    if (events && events->Raycast(world.input.PointerPosition())) ++tapsOnInterface;
                }
            }
        }
        world.Frame(dt);
        ++frames;
        if (const Character* c = Hero(); c && c->dead) died = true;
    }
    template <class Done>
    bool RunUntil(Done done, int maxFrames, bool idle = false) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step(idle);
        return done();
    }

    Game& TheGame() { return *world.GetScene().FindComponent<Game>(); }
    MenuController& Menu() { return *world.GetScene().FindComponent<MenuController>(); }
    Character* Hero() { return world.GetScene().FindComponent<Character>(); }
    bool InRound() { return TheGame().CurrentGameState() == Game::GameState::game; }

    TestWorld world;
    AutoPlayer player;
    float dt = TestWorld::kDt;
    bool loaded = false;
    bool died = false;
    int frames = 0;
    std::vector<int> tapFrames;
    int pointerTaps = 0;
    int tapsOnInterface = 0;
};

TEST(AutoPlayerTest, AtFullSkillItStartsARoundAndLandsARunOfBoxesMostlyPerfectly) {
    Played p(1.0f, 3);
    ASSERT_TRUE(p.loaded);
    // The play button is pressed through the interface, after a moment in the menu.
    ASSERT_TRUE(p.RunUntil([&] { return p.InRound(); }, 200));
    EXPECT_GE(p.frames, AutoPlayer::kMenuPauseFrames);
    EXPECT_EQ(p.Menu().menuSts, MenuController::MenuStatus::game);

    ASSERT_TRUE(p.RunUntil([&] { return p.TheGame().StackSize() >= 40 || p.died; }, 60 * 120));
    EXPECT_FALSE(p.died);
    EXPECT_EQ(p.TheGame().StackSize(), p.TheGame().Jumps());
    EXPECT_GE(p.TheGame().PerfectJumps() * 10, p.TheGame().Jumps() * 9)
        << p.TheGame().PerfectJumps() << " perfect of " << p.TheGame().Jumps();
    // One tap per box: no wasted jumps.
    EXPECT_EQ(static_cast<int>(p.tapFrames.size()), p.TheGame().Jumps());
    // Finger taps, beside the banner that covers the middle of the screen.
    EXPECT_EQ(p.pointerTaps, p.TheGame().Jumps());
    EXPECT_EQ(p.tapsOnInterface, 0);
}

// A run with a fine frame delta (--dt 0.0001) once planned every frame of the look-ahead at
// that delta: each plan cost the square of the frame rate, and a single frame took seconds.
TEST(AutoPlayerTest, AFineFrameDeltaCostsThePlannerNoMoreAndItStillLandsBoxes) {
    struct Run {
        int jumps = 0;
        int64_t stepsPerJump = 0;
    };
    const auto play = [](float dt) {
        Played p(1.0f, 3);
        p.dt = dt;
        const int perSecond = static_cast<int>(std::lround(1.0f / dt));
        EXPECT_TRUE(p.RunUntil([&] { return p.InRound(); }, 5 * perSecond));
        p.RunUntil([&] { return p.died; }, 12 * perSecond);
        EXPECT_FALSE(p.died) << "at a frame delta of " << dt;
        Run r;
        r.jumps = p.TheGame().Jumps();
        r.stepsPerJump = p.player.PlanSteps() / std::max(1, r.jumps);
        return r;
    };
    const Run coarse = play(TestWorld::kDt), fine = play(TestWorld::kDt / 10);
    EXPECT_GE(coarse.jumps, 5);
    EXPECT_GE(fine.jumps, coarse.jumps - 2);
    EXPECT_LE(fine.stepsPerJump, 2 * coarse.stepsPerJump)
        << coarse.stepsPerJump << " planner steps a jump at 1/60 s";
}

// The real scene's tuning decides whether a box can be landed, and landed perfectly, at all.
TEST(AutoPlayerTest, InTheGameSceneAtFullSkillItLandsARunOfBoxes) {
    if (!std::filesystem::exists(TestWorld::GameScenePath()))
        GTEST_SKIP() << "no game scene at " << TestWorld::GameScenePath();
    Played p(1.0f, 3, 7, TestWorld::GameScenePath());
    ASSERT_TRUE(p.loaded);
    ASSERT_TRUE(p.RunUntil([&] { return p.InRound(); }, 60 * 5)) << "the play button was pressed";
    ASSERT_TRUE(p.RunUntil([&] { return p.TheGame().StackSize() >= 60 || p.died; }, 60 * 120));
    EXPECT_FALSE(p.died);
    EXPECT_GE(p.TheGame().PerfectJumps() * 2, p.TheGame().Jumps())
        << p.TheGame().PerfectJumps() << " perfect of " << p.TheGame().Jumps();
    EXPECT_EQ(p.tapsOnInterface, 0);
}

TEST(AutoPlayerTest, AtNoSkillItIsKnockedOffAndSkipsTheOfferOfASmallStack) {
    Played p(0.0f, 3);
    ASSERT_TRUE(p.loaded);
    ASSERT_TRUE(p.RunUntil([&] { return p.world.log.Count() >= 1; }, 60 * 120));
    EXPECT_TRUE(p.died);
    const RoundRecord& r = p.world.log.Rounds().front();
    EXPECT_LT(r.stack, AutoPlayer::kContinueFromStack);
    EXPECT_FALSE(r.continued) << "a stack under 10 skips the continue";
    EXPECT_EQ(p.world.ads.Delivered(), 0);
}

TEST(AutoPlayerTest, ItTakesTheContinueOfferFromAStackOfTen) {
    Played p(1.0f, 9);
    ASSERT_TRUE(p.loaded);
    ASSERT_TRUE(p.RunUntil(
        [&] { return p.TheGame().StackSize() >= AutoPlayer::kContinueFromStack; }, 60 * 60));
    // The player looks away; the next box knocks the character off and the offer shows.
    ASSERT_TRUE(p.RunUntil([&] { return p.Menu().menuSts == MenuController::MenuStatus::retry; },
                           60 * 10, true));
    const int stack = p.TheGame().StackSize();
    ASSERT_TRUE(p.RunUntil([&] { return p.Menu().menuSts == MenuController::MenuStatus::rewardAd; },
                           60 * 2));
    // Back on the stack after the video and the countdown, it goes on landing boxes.
    ASSERT_TRUE(p.RunUntil([&] { return p.TheGame().StackSize() >= stack + 5; }, 60 * 20));
    EXPECT_EQ(p.world.ads.Delivered(), 1);
    EXPECT_FALSE(p.Hero()->dead);
    EXPECT_EQ(p.world.log.Count(), 0u);
}

// The prediction the taps are timed by, against what the game then does with such a tap, for
// taps at instants that fall anywhere inside the frames.
TEST(AutoPlayerTest, ThePredictionOfATapMatchesTheGameToTheInstant) {
    const auto firstBoxSeen = [](Played& p) {
        return p.InRound() && !p.Hero()->isJumping && p.world.GetScene().FindWithTag("box");
    };
    Played first(1.0f, 2);
    ASSERT_TRUE(first.loaded);
    ASSERT_TRUE(first.RunUntil([&] { return firstBoxSeen(first); }, 60 * 10));
    const int start = first.frames;
    LandingPredictor predictor;
    ASSERT_TRUE(predictor.Read(first.world.GetScene()));
    ASSERT_EQ(predictor.Boxes().size(), 1u);
    const double now = predictor.Now();
    const double lastTap = predictor.ArrivalAt(0) + predictor.JumpLength();
    const double until = lastTap + 2.0 * predictor.JumpLength();

    int lands = 0, perfects = 0, hits = 0;
    // A step that is no fraction of the frame puts the taps at every place within one.
    for (double tapAt = now; tapAt <= lastTap; tapAt += 0.0437) {
        const LandingPredictor::Result want = predictor.Predict(tapAt, until);
        Played p(1.0f, 2);
        ASSERT_TRUE(p.RunUntil([&] { return p.frames == start; }, start));
        const auto ended = [&] { return p.died || p.TheGame().Jumps() > 0; };
        bool given = false;
        double frameStart = 0.0, frameEnd = 0.0;
        for (int i = 0; i <= 600 && !ended(); ++i) {
            frameStart = p.world.GetScene().ScaledTime();
            const bool tap = !given && tapAt <= frameStart + p.dt;
            given = given || tap;
            p.Step(true, tap, tapAt);
            frameEnd = p.world.GetScene().ScaledTime();
        }
        ASSERT_TRUE(ended()) << "tap at " << tapAt;
        if (p.died) {
            ++hits;
            EXPECT_EQ(want.outcome, LandingPredictor::Outcome::Hit) << "tap at " << tapAt;
        } else {
            ++lands;
            perfects += p.TheGame().PerfectJumps();
            EXPECT_EQ(want.outcome, LandingPredictor::Outcome::Land) << "tap at " << tapAt;
            EXPECT_EQ(want.perfect, p.TheGame().PerfectJumps() == 1) << "tap at " << tapAt;
        }
        // A jump that ends beside the box is knocked later: the prediction says neither.
        if (want.outcome != LandingPredictor::Outcome::None) {
            EXPECT_GT(want.at, frameStart - 1e-9) << "tap at " << tapAt;
            EXPECT_LE(want.at, frameEnd + 1e-9) << "tap at " << tapAt;
        }
    }
    // The taps tried cover early knocks, plain and perfect landings and late knocks.
    EXPECT_GT(hits, 0);
    EXPECT_GT(lands, perfects);
    EXPECT_GT(perfects, 0);
}

TEST(AutoPlayerTest, TheSameSeedGivesTheSameTapsAndAnotherSeedOthers) {
    const int frames = 60 * 60;
    std::vector<int> runs[3];
    const uint64_t seeds[3] = {4, 4, 11};
    for (int i = 0; i < 3; ++i) {
        Played p(0.6f, seeds[i]);
        ASSERT_TRUE(p.loaded);
        for (int f = 0; f < frames; ++f) p.Step();
        runs[i] = p.tapFrames;
        EXPECT_GT(p.tapFrames.size(), 10u);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0], runs[2]);
}

#ifndef NDEBUG

TEST(LandingPredictorDeathTest, AskingAboutABoxOutsideItsTableAborts) {
    LandingPredictor predictor;
    predictor.Set({}, {LandingPredictor::Mover{}});
    EXPECT_EQ(predictor.ArrivalAt(0), predictor.Now()) << "a box at rest has arrived";
    EXPECT_DEATH(predictor.ArrivalAt(1), "wiring check failed: box < boxes.size\\(\\)");
}

#endif

}  // namespace
}  // namespace to

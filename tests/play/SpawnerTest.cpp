// The launch timing rule, the direction weights, the coin chance, and the spawn routine's
// start, stop and resume with a seeded source.
#include "play/Spawner.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "PlayFixture.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Text.h"
#include "play/Box.h"
#include "play/Stack.h"
#include "round/Game.h"

namespace to {
namespace {

// Tests the spawner in three layers: the static rules with chosen draws, the seeded draws over
// many samples, and the running spawn routine in a loaded scene. A draw and the difficulty pick a
// gap, the gap and two journeys give wait and journey, and the routine launches boxes by that pair
// and keeps it for the next decision. Between difficulty 0 and 1 both the band limits and the gaps
// slide in a straight line, so at 0.5 the first limit is 35, between 20 and 50, and its gap 0.45.
TEST(SpawnerRule, WaitBandsByDrawAndDifficulty) {
    struct Case {
        float d, r, gap;
    };
    const Case cases[] = {
        // An empty stack: bands at [0, 20), [20, 80), [80, 90), [90, 100].
        {0.0f, 0.0f, 0.5f},
        {0.0f, 19.99f, 0.5f},
        {0.0f, 20.0f, 0.7f},
        {0.0f, 79.99f, 0.7f},
        {0.0f, 80.0f, 1.0f},
        {0.0f, 89.99f, 1.0f},
        {0.0f, 90.0f, 0.4f},
        {0.0f, 100.0f, 0.4f},
        // Full difficulty: [0, 50), [50, 60), [60, 80), [80, 100].
        {1.0f, 49.99f, 0.4f},
        {1.0f, 50.0f, 0.6f},
        {1.0f, 59.99f, 0.6f},
        {1.0f, 60.0f, 1.0f},
        {1.0f, 79.99f, 1.0f},
        {1.0f, 80.0f, 0.3f},
        {1.0f, 100.0f, 0.3f},
        // Half way: [0, 35), [35, 70), [70, 85), [85, 100].
        {0.5f, 34.9f, 0.45f},
        {0.5f, 35.0f, 0.65f},
        {0.5f, 70.0f, 1.0f},
        {0.5f, 85.0f, 0.35f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Spawner::GapFor(c.d, c.r), c.gap, 1e-5f) << "d " << c.d << " r " << c.r;
}

// The wait is gap - 0.9 * journey + 1.1 * last journey. If that is negative, the wait becomes 0
// and the journey takes up the rest: 0.4 - 1.26 + 0.66 = -0.2 turns a journey of 1.4 into 1.2.
TEST(SpawnerRule, ANegativeWaitShortensTheJourneyInstead) {
    struct Case {
        float d, r, j, last;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 1.4f, 0.6f, {0.0f, 1.2f}},                  // gap 0.4: w = -0.2
        {0.0f, 50.0f, 1.0f, 1.4f, {0.7f - 0.9f + 1.54f, 1.0f}},  // gap 0.7: w = 1.34
        {0.0f, 95.0f, 1.4f, 0.0f, {0.0f, 0.54f}},                // gap 0.4: w = -0.86
        {1.0f, 70.0f, 1.0f, 0.0f, {0.1f, 1.0f}},                 // gap 1.0: w = 0.1
    };
    for (const Case& c : cases) {
        const glm::vec2 got = Spawner::TimingFor(c.d, c.r, c.j, c.last);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << "r " << c.r;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << "r " << c.r;
    }
}

TEST(SpawnerRule, ArrivalsAreAGapPlusATenthOfBothJourneysApart) {
    // Whether or not the wait was clamped: the new box arrives w + j after the decision, the
    // previous one (launched at the decision) after its own journey L.
    for (float d : {0.0f, 0.3f, 1.0f})
        for (float r : {0.0f, 30.0f, 55.0f, 75.0f, 88.0f, 99.0f})
            for (float j : {0.6f, 1.0f, 1.4f})
                for (float last : {0.0f, 0.6f, 1.4f}) {
                    const glm::vec2 got = Spawner::TimingFor(d, r, j, last);
                    EXPECT_GE(got.x, 0.0f);
                    // For example gap 0.7, journey 1 and last 0.6 give a wait of 0.46, and 0.46 +
                    // 1 - 0.6 = 0.86 = 0.7 + 0.1 * 1.6. Clamping moves time between wait and
                    // journey but keeps their sum, so one formula covers both cases.
                    EXPECT_NEAR(got.x + got.y - last, Spawner::GapFor(d, r) + 0.1f * (j + last),
                                1e-5f);
                }
}

// Ten equally likely draws split 3, 2, 3, 2 over +x, -x, +z and -z. The second component is the
// world's z.
TEST(SpawnerRule, DirectionByWeightedDraw) {
    const glm::vec2 px{10, 0}, nx{-10, 0}, pz{0, 10}, nz{0, -10};
    const std::array<glm::vec2, 10> expected{px, px, px, nx, nx, pz, pz, pz, nz, nz};
    for (int u = 0; u < 10; ++u) EXPECT_EQ(Spawner::DirectionFor(u), expected[u]) << u;
}

// The chance is 0.25 plus 0.005 per box, with the stack held between 0 and 100: 40 boxes give
// 0.45, and 400 give no more than 100.
TEST(SpawnerRule, CoinChanceRisesWithTheStack) {
    struct Case {
        int stack;
        float chance;
    };
    for (const Case& c : {Case{-10, 0.25f}, Case{0, 0.25f}, Case{1, 0.255f}, Case{40, 0.45f},
                          Case{100, 0.75f}, Case{400, 0.75f}})
        EXPECT_FLOAT_EQ(Spawner::CoinChance(c.stack), c.chance) << c.stack;
}

class SpawnerTest : public PlayFixture {
  protected:
    // This spawner has no box or coin template, so it serves for asking for decisions, not for
    // launching. The count on the stack sets the difficulty, which is 1 at 100 and stays 1 at 250.
    Spawner& Bare(int stacked) {
        SceneObject& o = scene.CreateObject("spawner");
        Stack& s = scene.CreateObject("stack").AddComponent<Stack>();
        s.NumBoxes = stacked;
        Spawner& sp = o.AddComponent<Spawner>();
        sp.debug = false;
        sp.stack = &s;
        return sp;
    }
    // The wait band a decision came from, read back from its sum w + j (see the arrival rule).
    static float GapOf(glm::vec2 timing, float last, float d) {
        // Wait plus journey is gap + 0.1 * journey + 1.1 * last, so taking off the last part
        // leaves the gap and a tenth of the unknown journey.
        const float sum = timing.x + timing.y - 1.1f * last;
        float best = 0.0f, bestErr = 1e9f;
        for (float gap : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 1.0f}) {
            // 0.1 j with j anywhere from 1 - 0.4 d to 1.4.
            const float lo = gap + 0.1f * (1.0f - 0.4f * d), hi = gap + 0.14f;
            // The distance outside the range, 0 when inside. A range is at most 0.08 wide and the
            // gaps lie at least 0.1 apart, so ranges never overlap and the match is clear at
            // difficulty 0 and 1.
            const float err = sum < lo ? lo - sum : (sum > hi ? sum - hi : 0.0f);
            if (err < bestErr) best = gap, bestErr = err;
        }
        EXPECT_LT(bestErr, 1e-5f);
        // It returns the literal from the list and not a computed number, so it can serve as an
        // exact key when the counts are looked up.
        return best;
    }
};

TEST_F(SpawnerTest, TheFirstDecisionIsTheIntroTimingWhateverTheStack) {
    for (int stacked : {0, 57, 300}) {
        Spawner& sp = Bare(stacked);
        sp.StartSpawn(stacked);
        sp.StopSpawn();
        // Set again by hand, so the next call is a first decision whatever starting and stopping
        // did before.
        sp.spwnIntroBox = true;
        EXPECT_EQ(sp.CalculateSpawnTimeTimer(), glm::vec2(0.5f, 1.4f)) << stacked;
        // The first decision uses up the flag, so the one after it is drawn in the ordinary way.
        EXPECT_FALSE(sp.spwnIntroBox);
        EXPECT_NE(sp.CalculateSpawnTimeTimer(), glm::vec2(0.5f, 1.4f)) << stacked;
    }
}

TEST_F(SpawnerTest, SeededDrawsFollowTheBandSharesAndJourneyRange) {
    struct Case {
        int stacked;
        float d;
        std::map<float, float> shares;  // gap -> share
    };
    const Case cases[] = {
        {0, 0.0f, {{0.5f, 0.2f}, {0.7f, 0.6f}, {1.0f, 0.1f}, {0.4f, 0.1f}}},
        {100, 1.0f, {{0.4f, 0.5f}, {0.6f, 0.1f}, {1.0f, 0.2f}, {0.3f, 0.2f}}},
        {250, 1.0f, {{0.4f, 0.5f}, {0.6f, 0.1f}, {1.0f, 0.2f}, {0.3f, 0.2f}}},
    };
    constexpr int kDraws = 20000;
    for (const Case& c : cases) {
        Spawner& sp = Bare(c.stacked);
        sp.spwnIntroBox = false;
        // With a last journey of 1.4 the smallest wait is 0.3 - 1.26 + 1.54 = 0.58. The
        // calculation must not store its result here, because each draw below is read back against
        // this same 1.4.
        sp.lastTimers = {0.0f, 1.4f};  // no wait clamps, so the journey shows as drawn
        std::map<float, int> counts;
        for (int i = 0; i < kDraws; ++i) {
            const glm::vec2 t = sp.CalculateSpawnTimeTimer();
            ASSERT_GT(t.x, 0.0f);
            ASSERT_GE(t.y, 1.0f - 0.4f * c.d - 1e-6f);
            ASSERT_LE(t.y, 1.4f + 1e-6f);
            ++counts[GapOf(t, 1.4f, c.d)];
        }
        // With 20000 draws a share of 0.6 varies by about 0.0035, so a tolerance of 0.015 is more
        // than four times that.
        for (const auto& [gap, share] : c.shares)
            EXPECT_NEAR(static_cast<float>(counts[gap]) / float(kDraws), share, 0.015f)
                << "stack " << c.stacked << " gap " << gap;
    }
}

TEST_F(SpawnerTest, SeededDirectionsFollowTheWeights) {
    Spawner& sp = Bare(0);
    std::map<std::pair<float, float>, int> counts;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec2 d = sp.getDirection();
        ++counts[{d.x, d.y}];
    }
    // Exactly four distinct pairs means that a direction always lies along one axis.
    EXPECT_EQ(counts.size(), 4u);
    const auto share = [&](float x, float z) {
        return static_cast<float>(counts[{x, z}]) / float(kDraws);
    };
    EXPECT_NEAR(share(10.0f, 0.0f), 0.3f, 0.015f);
    EXPECT_NEAR(share(-10.0f, 0.0f), 0.2f, 0.015f);
    EXPECT_NEAR(share(0.0f, 10.0f), 0.3f, 0.015f);
    EXPECT_NEAR(share(0.0f, -10.0f), 0.2f, 0.015f);
}

// A spawner with real box and coin templates.
constexpr const char* kSpawnScene = R"({
  "tags": ["Player", "box", "stack"],
  "layers": ["Default", "box", "stack", "coin", "character"],
  "templates": {
    "Box": {"name": "Box", "tag": "box", "layer": "box",
      "components": {
        "Box": {"movement": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}, "canvas": "@./Canvas",
                "stackTextLeft": "@./Canvas/L#Text", "stackTextRight": "@./Canvas/R#Text"},
        "BoxCollider": {"size": [2, 1.3, 2]},
        "RigidBody": {"useGravity": false}},
      "children": [{"name": "Canvas", "active": false, "children": [
        {"name": "L", "components": {"Text": {}}}, {"name": "R", "components": {"Text": {}}}]}]},
    "Coin": {"name": "Coin", "position": [0, 0.2, 0], "components": {"CoinRotate": {}}}
  },
  "objects": [
    {"name": "Stack", "components": {"Stack": {}}},
    {"name": "Spawner", "components": {"Spawner": {
      "debug": false, "box": "$Box", "coin": "$Coin", "stack": "@/Stack#Stack",
      "spawnCoins": true}}}
  ]
})";

class SpawnRoutineTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Load(kSpawnScene);
    }
    // The tests take the last entry for the newest box, so the list has to come in the order of
    // creation.
    std::vector<Box*> Boxes() {
        std::vector<Box*> out;
        scene.FindComponents(out);
        return out;
    }
    // Steps in 0.01 s frames until the count of boxes changes; returns the seconds taken.
    float UntilNextBox(float limit = 5.0f) {
        // It watches the number of boxes, not the spawner's own counter, so it sees only what is
        // really in the scene. If nothing changes, the result is at least the limit, which callers
        // use to show that no box came.
        const size_t before = Boxes().size();
        float t = 0.0f;
        while (Boxes().size() == before && t < limit) {
            Step(1, 0.01f);
            t += 0.01f;
        }
        return t;
    }
};

TEST_F(SpawnRoutineTest, FirstBoxHalfASecondAfterStartAtTheNextLevelWithoutItsBody) {
    Spawner& sp = Get<Spawner>("Spawner");
    sp.StartSpawn(0);
    EXPECT_TRUE(Boxes().empty());
    // The tolerance is one frame of 0.01 s and a little for rounding, because a launch can only
    // happen on a frame.
    EXPECT_NEAR(UntilNextBox(), 0.5f, 0.0101f);
    ASSERT_EQ(Boxes().size(), 1u);
    Box& b = *Boxes()[0];
    // The first level is at 0.65, and the second box below lies one level of 1.3 higher, at 1.95.
    EXPECT_FLOAT_EQ(b.startMarker.y, 0.65f);
    // The direction is random, so only the distance from the middle is checked, not the axis.
    EXPECT_FLOAT_EQ(glm::length(glm::vec2(b.startMarker.x, b.startMarker.z)), 10.0f);
    EXPECT_FLOAT_EQ(b.journeyTime, 1.4f);
    // The body is looked for one frame after the launch, by which time its removal has taken
    // effect.
    Step(1, 0.01f);
    EXPECT_EQ(b.Object().GetComponent<RigidBody>(), nullptr);
    EXPECT_EQ(sp.numBoxes, 1);
    // The timing used is kept, since the next wait depends on this journey of 1.4.
    EXPECT_EQ(sp.lastTimers, glm::vec2(0.5f, 1.4f));

    UntilNextBox();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_FLOAT_EQ(Boxes()[1]->startMarker.y, Spawner::kFirstLevelY + Spawner::kLevelHeight);
}

TEST_F(SpawnRoutineTest, StopFreezesBoxesAndResetsTheComboResumeLaunchesThePendingBoxAtOnce) {
    Spawner& sp = Get<Spawner>("Spawner");
    Stack& stack = Get<Stack>("Stack");
    sp.StartSpawn(14);
    UntilNextBox();  // the intro box, at level 14
    ASSERT_EQ(Boxes().size(), 1u);
    // After a journey of 1.4 the next wait is at least 0.58 s, so 0.05 s leaves the second box
    // decided on but not yet launched.
    Step(5, 0.01f);  // inside the wait for the second box
    stack.combo = 3;
    sp.StopSpawn();
    EXPECT_EQ(stack.combo, 0);
    Box& first = *Boxes()[0];
    EXPECT_FALSE(first.inMove);
    const glm::vec3 frozen = first.GetTransform().Position();
    // Ten seconds are far longer than any wait, so a routine still running would have launched
    // something.
    EXPECT_GE(UntilNextBox(10.0f), 10.0f) << "nothing comes while stopped";
    EXPECT_EQ(first.GetTransform().Position(), frozen);

    // The continue: the pending box goes at once at the stack's level, numbered 15.
    sp.StartSpawn(14);
    // No frame has run since the call, so the launch happens inside StartSpawn itself.
    ASSERT_EQ(Boxes().size(), 2u);
    Box& pending = *Boxes()[1];
    // The height follows the count passed in: 0.65 + 14 * 1.3 = 18.85. The number shown is one
    // more, as this box will be the fifteenth.
    EXPECT_FLOAT_EQ(pending.startMarker.y, 0.65f + 14 * 1.3f);
    EXPECT_TRUE(pending.canvas->ActiveSelf());
    EXPECT_EQ(pending.stackTextLeft->GetText(), "15");
    EXPECT_EQ(pending.stackTextRight->GetText(), "15");
    // The journey comes from a random decision, so only its limits are known: above 0 and at most
    // 1.4.
    EXPECT_GT(pending.journeyTime, 0.0f);
    EXPECT_LE(pending.journeyTime, 1.4f);
    EXPECT_EQ(sp.numBoxes, 15);
    // And the box after it follows the intro timing.
    EXPECT_NEAR(UntilNextBox(), 0.5f, 0.0101f);
    EXPECT_FLOAT_EQ(Boxes()[2]->journeyTime, 1.4f);
}

TEST_F(SpawnRoutineTest, CoinsRideOnSomeBoxesAboveTheTemplatePlace) {
    Spawner& sp = Get<Spawner>("Spawner");
    sp.StartSpawn(0);
    int withCoin = 0, launched = 0;
    while (launched < 200) {
        UntilNextBox();
        Box& b = *Boxes().back();
        ++launched;
        const auto kids = b.Object().Children();
        for (SceneObject* k : kids)
            if (k->Name() == "Coin") {
                ++withCoin;
                // The coin keeps its template height of 0.2 and gets 1.65 on top, 1.85 above the
                // box's centre.
                EXPECT_NEAR(k->GetTransform().LocalPosition().y, 0.2f + 1.65f, 1e-4f);
            }
        b.Stop();
        // Each box is removed once counted, so two hundred of them do not pile up in the scene.
        scene.Destroy(b.Object());
    }
    // 0.25 with no round controller (stack size 0).
    EXPECT_GT(withCoin, 30);
    EXPECT_LT(withCoin, 72);

    // The round's stack size raises the chance: 0.75 from 100 on.
    Game& game = scene.CreateObject("game").AddComponent<Game>();
    game.SetStackSize(100);
    // Linked while the routine is running, so the chance has to be worked out at each launch from
    // the game's stack size, not once at the start.
    sp.game = &game;
    withCoin = 0;
    for (int i = 0; i < 200; ++i) {
        UntilNextBox();
        Box& b = *Boxes().back();
        for (SceneObject* k : b.Object().Children()) withCoin += k->Name() == "Coin" ? 1 : 0;
        b.Stop();
        scene.Destroy(b.Object());
    }
    EXPECT_GT(withCoin, 125);
    EXPECT_LT(withCoin, 175);

    // Switching coins off also works in mid-run, and then none of the next 50 boxes may carry one,
    // although the chance would be 0.75.
    sp.spawnCoins = false;
    for (int i = 0; i < 50; ++i) {
        UntilNextBox();
        for (SceneObject* k : Boxes().back()->Object().Children()) EXPECT_NE(k->Name(), "Coin");
    }
}

}  // namespace
}  // namespace to

// Judging and scoring landings: the perfect distance, the combo table, the landing feedback and
// the cap of ten live stacked boxes.
#include "play/Stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PlayFixture.h"
#include "audio/SoundFxHandler.h"
#include "data/GameData.h"
#include "fx/MaterialBlink.h"
#include "fx/ParticleFx.h"
#include "play/Box.h"
#include "play/Character.h"
#include "round/Game.h"

namespace to {
namespace {

// Drops boxes at chosen positions onto a stack scene built from this JSON and checks what each
// landing changes. SetUp loads the scene and runs one step; Land then builds a box and stacks it
// in the same call, so no frame passes between launch and landing. Results are read from the
// stack, the box, the player's Character, the recorded sounds and the burst objects. The landings
// of one test add up in a single Stack, so their order matters wherever combos, totals or the cap
// on live boxes are checked.
constexpr const char* kStackScene = R"({
  "tags": ["Player", "box", "stack"],
  "layers": ["Default", "box", "stack", "coin", "character"],
  "templates": {
    "Small": {"name": "Small"}, "Medium": {"name": "Medium"}, "Big": {"name": "Big"},
    "Burst": {"name": "Burst", "components": {"ParticleFx": {
      "particlePrefabSmall": "$Small", "particlePrefabMedium": "$Medium",
      "particleBigSquare": "$Big"}}}
  },
  "objects": [
    {"name": "Stack", "components": {
      "AudioPlayer": {}, "SoundFxHandler": {}, "Stack": {"comboEffect": "$Burst"}}},
    {"name": "Player", "tag": "Player", "components": {"Character": {}}}
  ]
})";

class StackTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Load(kStackScene);
        Step();
    }
    Stack& stack() { return Get<Stack>("Stack"); }

    // A moving box at `at`, as the spawner makes it, landed on at once.
    SceneObject& Land(glm::vec3 at) {
        // The tag, layer, movement and blink state are all set to those of a box in flight before
        // Stack() runs, so the tests can see the landing change each of them.
        SceneObject& o = Place("box", at);
        o.SetTag("box");
        o.SetLayer(scene.LayerIndex("box"));
        o.AddComponent<Box>().MoveBox(1.0f, 1);
        o.AddComponent<MaterialBlink>().state = MaterialBlink::State::Moving;
        o.GetComponent<Box>()->Stack();
        return o;
    }
    // Children of the burst made by the last landing.
    size_t LastBurstSize() {
        // Taking the last entry as the newest burst relies on FindComponents listing objects in
        // creation order. Bursts of earlier landings may still be in the scene, which is why the
        // total number of pieces is not used. No burst at all counts as 0.
        std::vector<ParticleFx*> bursts;
        scene.FindComponents(bursts);
        return bursts.empty() ? 0 : bursts.back()->Object().Children().size();
    }
};

TEST_F(StackTest, PerfectMeansStrictlyCloserThanTheLimitWhateverTheHeight) {
    struct Case {
        glm::vec3 at;
        bool perfect;
    };
    // The distance is measured in the x-z plane against 0.15, and exactly 0.15 already fails. The
    // diagonal case is sqrt(0.106² + 0.106²), about 0.1499, and so just perfect, while adding the
    // two offsets would give 0.212 and fail it. Heights of 500 and -3 show that y plays no part.
    const Case cases[] = {
        {{0.0f, 0.65f, 0.0f}, true},      {{0.1499f, 0.65f, 0.0f}, true},
        {{0.15f, 0.65f, 0.0f}, false},    {{0.0f, 0.65f, -0.15f}, false},
        {{0.1f, 500.0f, 0.1f}, true},     {{0.0f, -3.0f, 0.2f}, false},
        {{-0.106f, 0.65f, 0.106f}, true}, {{3.0f, 0.65f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        // All cases go through the same stack without a box, so the verdict has to follow from the
        // position alone and not from the calls before it.
        const ComboTracker::Success s = stack().CountPoints(c.at);
        EXPECT_EQ(s, c.perfect ? ComboTracker::Success::PERFECT : ComboTracker::Success::FAIL)
            << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
}

TEST_F(StackTest, ComboAndPointsTableOverARunOfPerfectsAndABreak) {
    struct Row {
        glm::vec3 at;
        int combo, points, total;
        size_t burst;  // 4 small, plus a medium, plus a big square
        MaterialBlink::State blink;
    };
    using S = MaterialBlink::State;
    // A perfect landing raises the combo and earns the smaller of the combo and 5; a miss clears
    // the combo but still earns 1. The totals run 1, 3, 6, 10, 15, then 20 because the sixth is
    // capped, 21 for the miss and 22 for the new run. The medium piece comes with each perfect
    // landing, the big square from a combo of 5 on.
    const Row rows[] = {
        {{0.05f, 0.65f, 0.0f}, 1, 1, 1, 5, S::Perfect},
        {{0.0f, 1.95f, 0.1f}, 2, 2, 3, 5, S::Perfect},
        {{0.0f, 3.25f, 0.0f}, 3, 3, 6, 5, S::Perfect},
        {{0.0f, 4.55f, 0.0f}, 4, 4, 10, 5, S::Perfect},
        {{0.0f, 5.85f, 0.0f}, 5, 5, 15, 6, S::Perfect},
        {{0.0f, 7.15f, 0.0f}, 6, 5, 20, 6, S::Perfect},
        {{0.4f, 8.45f, 0.0f}, 0, 1, 21, 4, S::Ok},
        {{0.0f, 9.75f, 0.0f}, 1, 1, 22, 5, S::Perfect},
    };
    int n = 0;
    for (const Row& r : rows) {
        // Counting before the landing lets a silent landing show up as an unchanged count, since
        // the recorder keeps the sounds of earlier rows.
        const size_t playsBefore = audio.Plays().size();
        SceneObject& box = Land(r.at);
        ++n;
        // One combo sound, capped at the fifth; none for a landing off the axis.
        if (r.combo == 0) {
            EXPECT_EQ(audio.Plays().size(), playsBefore) << "landing " << n;
        } else {
            // This has to stop the test on failure, because calling back() on an empty record list
            // below would be undefined.
            ASSERT_EQ(audio.Plays().size(), playsBefore + 1) << "landing " << n;
            EXPECT_EQ(audio.Plays().back().clip,
                      "sound_combo" + std::to_string(std::min(r.combo, 5)));
            EXPECT_EQ(audio.Plays().back().player, "Stack");
        }
        EXPECT_EQ(stack().combo, r.combo) << "landing " << n;
        // A combo of 0 is a valid argument here and gives the single point of a miss.
        EXPECT_EQ(Stack::PointsForCombo(r.combo), r.points) << "landing " << n;
        EXPECT_EQ(stack().points, r.total) << "landing " << n;
        EXPECT_EQ(LastBurstSize(), r.burst) << "landing " << n;
        EXPECT_EQ(box.GetComponent<MaterialBlink>()->state, r.blink) << "landing " << n;
        EXPECT_EQ(Get<Character>("Player").comboPoints, r.combo) << "landing " << n;
        const bool perfect = r.blink == S::Perfect;
        EXPECT_EQ(box.GetComponent<Box>()->GetSuccess(),
                  perfect ? ComboTracker::Success::PERFECT : ComboTracker::Success::FAIL);
        // A perfect box is snapped onto the axis; an ordinary one stays where it touched down.
        const glm::vec3 p = box.GetTransform().Position();
        // Exact comparison works because snapping writes plain zeros to x and z and leaves y
        // alone: the box at 0.05, 0.65 ends at 0, 0.65, while the one at 0.4, 8.45 keeps its 0.4.
        EXPECT_EQ(p, perfect ? glm::vec3(0.0f, r.at.y, 0.0f) : r.at) << "landing " << n;
        EXPECT_FLOAT_EQ(stack().height, r.at.y);
    }
    EXPECT_EQ(stack().NumBoxes, 8);
    // This stack has no round controller: it keeps its own counts and no round value moves.
    const auto& round = GameData::Statistics().Round();
    EXPECT_EQ(round.Score(), 0);
    EXPECT_EQ(round.Stack(), 0);
    EXPECT_EQ(round.Jumps(), 0);
    EXPECT_EQ(round.PerfectJumps(), 0);
}

TEST_F(StackTest, ALandedBoxBecomesPartOfTheStack) {
    SceneObject& box = Land({0.3f, 0.65f, 0.0f});
    EXPECT_EQ(box.Parent(), scene.Find("Stack"));
    EXPECT_EQ(box.Tag(), "stack");
    EXPECT_EQ(box.Layer(), scene.LayerIndex("stack"));
    EXPECT_FALSE(box.GetComponent<Box>()->inMove);
    EXPECT_EQ(box.GetTransform().Position(), glm::vec3(0.3f, 0.65f, 0.0f));
    std::vector<SceneObject*> moving;
    scene.FindAllWithTag("box", moving);
    EXPECT_TRUE(moving.empty());
}

TEST_F(StackTest, TheEleventhBoxDestroysTheFirst) {
    // A Ref turns false once its object is destroyed, so the test can ask about the first box
    // after it has gone; a plain pointer would dangle.
    std::vector<Ref<SceneObject>> landed;
    for (int i = 0; i < 11; ++i) {
        landed.emplace_back(&Land({0.0f, 0.65f + 1.3f * static_cast<float>(i), 0.0f}));
        if (i == 9) {
            EXPECT_TRUE(landed.front()) << "ten boxes stay";
        }
    }
    EXPECT_FALSE(landed.front()) << "the oldest goes with the eleventh";
    for (size_t i = 1; i < landed.size(); ++i) EXPECT_TRUE(landed[i]) << i;
    // NumBoxes counts landings and does not fall when a box is destroyed, whereas stackObjects
    // holds just the live ones, oldest first.
    EXPECT_EQ(stack().NumBoxes, 11);
    ASSERT_EQ(stack().stackObjects.size(), 10u);
    EXPECT_EQ(stack().stackObjects.front(), landed[1]);
    // The eleventh box lies ten steps of 1.3 above the first: 0.65 + 13.0 = 13.65. Removing the
    // lowest box does not lower the height.
    EXPECT_FLOAT_EQ(stack().height, 0.65f + 13.0f);
}

TEST_F(StackTest, LandingsWriteTheRoundValuesThroughTheRoundController) {
    Game& game = scene.CreateObject("game").AddComponent<Game>();
    // The controller is linked by hand, since the loaded scene has none; without the link the
    // landings would change nothing but the stack's own counts.
    stack().game = &game;
    game.SetStackSize(14);  // a continued round goes on from its stack
    struct Row {
        float x;
        int combo, score, stackSize, jumps, perfectJumps;
    };
    // The score goes 1, then 1 + 2 = 3, then 4 for the miss at 0.2 and 5 for the fresh combo.
    // Jumps rise with each landing, perfect jumps stand still on the miss, and the stack size
    // counts on from 14.
    const Row rows[] = {{0.0f, 1, 1, 15, 1, 1},
                        {0.1f, 2, 3, 16, 2, 2},
                        {0.2f, 0, 4, 17, 3, 2},
                        {0.0f, 1, 5, 18, 4, 3}};
    float y = 0.65f;
    for (const Row& r : rows) {
        Land({r.x, y, 0.0f});
        y += 1.3f;
        EXPECT_EQ(game.CurrentCombo(), r.combo);
        EXPECT_EQ(game.RoundScore(), r.score);
        EXPECT_EQ(game.StackSize(), r.stackSize);
        EXPECT_EQ(game.Jumps(), r.jumps);
        EXPECT_EQ(game.PerfectJumps(), r.perfectJumps);
    }
}

TEST_F(StackTest, WithSoundEffectsOffEverythingButTheSoundHappens) {
    scene.Find("Stack")->GetComponent<SoundFxHandler>()->SetSoundFXEnabled(false);
    SceneObject& box = Land({0.0f, 0.65f, 0.0f});
    EXPECT_TRUE(audio.Plays().empty());
    EXPECT_EQ(stack().combo, 1);
    EXPECT_EQ(box.GetComponent<MaterialBlink>()->state, MaterialBlink::State::Perfect);
    EXPECT_EQ(LastBurstSize(), 5u);
}

TEST_F(StackTest, ResetComboStartsTheRunAgain) {
    Land({0.0f, 0.65f, 0.0f});
    Land({0.0f, 1.95f, 0.0f});
    // The reset ends the run but keeps the points already earned. The third perfect landing then
    // earns 1 and the total is 4; without the reset it would earn 3 and make 6.
    stack().ResetCombo();
    Land({0.0f, 3.25f, 0.0f});
    EXPECT_EQ(stack().combo, 1);
    EXPECT_EQ(stack().points, 1 + 2 + 1);
}

}  // namespace
}  // namespace to

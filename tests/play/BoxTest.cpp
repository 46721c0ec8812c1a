// Box motion along its curve, the stack-number labels, and the start box's slide.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "data/GameData.h"
#include "fx/ColorHelper.h"
#include "platform/ui/Text.h"
#include "play/Box.h"
#include "play/BoxAppear.h"

namespace to {
namespace {

// Launches boxes from a chosen point along a movement curve, steps a fixed number of frames and
// compares where they end up. A box blends from its start marker to its end marker by the curve's
// value, held between 0 and 1. The start box is moved by a separate component whose curve may
// overshoot, and its tests depend on the exact ratio of elapsed to total time.
class BoxTest : public PlayFixture {
  protected:
    Box& Launch(glm::vec3 from, float journey, Curve movement) {
        SceneObject& o = Place("box", from);
        Box& b = o.AddComponent<Box>();
        // The curve has to be in place before MoveBox sets the box going. Stack number 1 shows no
        // label, so these boxes need no canvas or text objects.
        b.movement = std::move(movement);
        b.MoveBox(journey, 1);
        return b;
    }
};

TEST_F(BoxTest, MarkersComeFromWhereTheBoxIsCreated) {
    Box& b = Launch({-10.0f, 5.85f, 0.0f}, 1.0f, Linear());
    EXPECT_EQ(b.startMarker, glm::vec3(-10.0f, 5.85f, 0.0f));
    // The end is the start with x and z set to zero; the height is kept.
    EXPECT_EQ(b.endMarker, glm::vec3(0.0f, 5.85f, 0.0f));
}

TEST_F(BoxTest, ArrivesOnTheAxisAfterItsJourneyTimeAndStaysThere) {
    Curve hold = Linear();
    // The extra key carries the curve on to ratio 2. The steps below add up to 132 frames, 2.2 s,
    // which is a ratio of about 1.83 and still within it.
    hold.AddKey(2.0f, 1.0f, 0.0f, 0.0f);
    Box& b = Launch({10.0f, 0.65f, 0.0f}, 1.2f, hold);
    Step(36, 1.0f / 60.0f);  // 0.6 s: half way on a linear curve
    EXPECT_NEAR(b.GetTransform().Position().x, 5.0f, 1e-3f);
    Step(36, 1.0f / 60.0f);
    EXPECT_NEAR(b.GetTransform().Position().x, 0.0f, 1e-3f);
    Step(60, 1.0f / 60.0f);
    EXPECT_NEAR(b.GetTransform().Position().x, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(b.GetTransform().Position().y, 0.65f);
}

TEST_F(BoxTest, CurveValuesOutsideZeroToOneAreClamped) {
    struct Case {
        float value;  // the curve's constant value
        float expectedZ;
    };
    // From z = 10 to 0, a value of 0.25 gives 10 * (1 - 0.25) = 7.5. Without the clamp, -0.5 would
    // put the box at 15 and 1.7 at -7.
    for (const Case& c : {Case{-0.5f, 10.0f}, Case{0.0f, 10.0f}, Case{0.25f, 7.5f},
                          Case{1.0f, 0.0f}, Case{1.7f, 0.0f}}) {
        Curve flat;
        // A single key makes the curve constant, so the number of steps does not affect the
        // result.
        flat.AddKey(0.0f, c.value, 0.0f, 0.0f);
        Box& b = Launch({0.0f, 2.0f, 10.0f}, 1.0f, flat);
        Step(3);
        EXPECT_NEAR(b.GetTransform().Position().z, c.expectedZ, 1e-4f) << "curve " << c.value;
    }
}

TEST_F(BoxTest, AStoppedBoxNeverMovesAgain) {
    Box& b = Launch({10.0f, 0.65f, 0.0f}, 1.0f, Linear());
    Step(10);
    b.Stop();
    // Read after Stop, so the comparison can be exact: nothing may write the position from here
    // on.
    const glm::vec3 at = b.GetTransform().Position();
    Step(120);
    EXPECT_EQ(b.GetTransform().Position(), at);
    EXPECT_FALSE(b.inMove);
}

TEST_F(BoxTest, EveryFifthBoxShowsItsStackNumberInTheLabelColour) {
    GameData::Statistics();  // the registry, with no rounds played
    const Color label =
        ColorHelper::GetColorScheme(static_cast<float>(GameData::Statistics().TimesPlayed()))
            .color5;
    // Covers zero, the neighbours of multiples of five, and numbers of one, two and three digits.
    for (int n : {0, 1, 4, 5, 6, 10, 14, 15, 100}) {
        SceneObject& o = Place("box", {10.0f, 0.65f, 0.0f});
        SceneObject& canvas = scene.CreateObject("canvas", &o);
        // Starts hidden, so a visible canvas can only be the work of MoveBox.
        canvas.SetActive(false);
        Text& left = scene.CreateObject("left", &canvas).AddComponent<Text>();
        Text& right = scene.CreateObject("right", &canvas).AddComponent<Text>();
        Box& b = o.AddComponent<Box>();
        b.canvas = &canvas;
        b.stackTextLeft = &left;
        b.stackTextRight = &right;
        b.MoveBox(0.8f, n);
        // Zero is a multiple of five as well, so it needs its own exclusion.
        const bool shown = n > 0 && n % 5 == 0;
        EXPECT_EQ(canvas.ActiveSelf(), shown) << n;
        EXPECT_FLOAT_EQ(b.journeyTime, 0.8f);
        for (Text* t : {&left, &right}) {
            EXPECT_EQ(t->GetText(), shown ? std::to_string(n) : "") << n;
            if (shown) {
                EXPECT_TRUE(ApproxEqual(t->color, label)) << n;
            }
        }
    }
}

TEST_F(BoxTest, TheStartBoxSlidesInAndSnapsOnlyOnceTheRatioPassesOne) {
    SceneObject& o = Place("start", {0.0f, -0.65f, 0.0f});
    o.SetActive(false);
    BoxAppear& a = o.AddComponent<BoxAppear>();
    a.appearMaxTime = 0.2f;
    // Overshoots: at exactly the end of the slide the box is still past its place.
    a.curve.AddKey(0.0f, 0.0f, 0.0f, 0.0f);
    // Ends at 1.5, so a blend at ratio 1 and a snap to the end give different positions.
    a.curve.AddKey(1.0f, 1.5f, 0.0f, 0.0f);
    a.StartGame();
    EXPECT_TRUE(o.ActiveSelf());
    const glm::vec3 start = a.startPos;
    // The box starts 15 units out along either x or z, at its own height, so both results are
    // valid.
    EXPECT_TRUE(start == glm::vec3(15.0f, -0.65f, 0.0f) || start == glm::vec3(0.0f, -0.65f, 15.0f));
    EXPECT_EQ(o.GetTransform().Position(), start);

    const glm::vec3 end{0.0f, -0.65f, 0.0f};
    // Two steps of 0.1 make 0.2, and 0.2 / 0.2 is 1. The snap needs a ratio above 1, so the box is
    // still blending.
    Step(2, 0.1f);  // appearTime / appearMaxTime is exactly 1
    EXPECT_TRUE(a.appearing);
    // The weights are -0.5 and 1.5: a start at x = 15 gives x = -7.5, past the end. Unlike a box's
    // movement, this blend is not clamped.
    const glm::vec3 blended = start * (1.0f - 1.5f) + end * 1.5f;
    EXPECT_NEAR(glm::length(o.GetTransform().Position() - blended), 0.0f, 1e-4f);
    // The ratio is now 0.3 / 0.2 = 1.5, so the box is put exactly on its end and the slide is
    // over.
    Step(1, 0.1f);
    EXPECT_FALSE(a.appearing);
    EXPECT_EQ(o.GetTransform().Position(), end);
}

TEST_F(BoxTest, TheStartBoxComesFromBothSidesWithTheSeededSource) {
    int fromX = 0;
    for (int i = 0; i < 40; ++i) {
        // No curve or duration is needed, as only the start position picked by StartGame is read.
        BoxAppear& a = Place("start", {0.0f, 0.0f, 0.0f}).AddComponent<BoxAppear>();
        a.StartGame();
        fromX += a.startPos.x == 15.0f ? 1 : 0;
    }
    // Wide bounds for 40 picks: both sides must turn up regularly, but no particular sequence is
    // required.
    EXPECT_GT(fromX, 5);
    EXPECT_LT(fromX, 35);
}

}  // namespace
}  // namespace to

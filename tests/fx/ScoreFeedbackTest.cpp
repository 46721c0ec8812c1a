// Score feedback: the floating points label, the combo label and the entry point that starts
// both.
#include <gtest/gtest.h>

#include "FxFixture.h"
#include "fx/ComboTracker.h"
#include "fx/ScoreAddTracker.h"
#include "fx/ScoreEffects.h"
#include "play/Character.h"

namespace to {
namespace {

// A straight line from (0, from) to (1, to), held after.
Curve Line(float from, float to) {
    Curve c;
    c.AddKey(0, from, to - from, to - from);
    c.AddKey(1, to, to - from, to - from);
    return c;
}

class ScoreFeedbackTest : public FxFixture {
  protected:
    ScoreAddTracker& MakePoints() {
        SceneObject& o = scene.CreateObject("Points");
        o.AddComponent<RectTransform>().SetAnchoredPosition({10, 20});
        o.AddComponent<Text>();
        ScoreAddTracker& points = o.AddComponent<ScoreAddTracker>();
        points.zoom = Line(0, 100);
        points.opacity = Line(1, 0);
        return points;
    }
    ComboTracker& MakeCombo() {
        SceneObject& o = scene.CreateObject("Combo");
        o.AddComponent<Text>();
        ComboTracker& combo = o.AddComponent<ComboTracker>();
        combo.zoom = Line(2, 1);
        combo.game = RoundValues();
        return combo;
    }
    static const Text& Label(const Component& c) { return *c.Object().GetComponent<Text>(); }
};

TEST_F(ScoreFeedbackTest, PointsRiseAndFadeForExactlyOneSecondAfterEachLanding) {
    ScoreAddTracker& points = MakePoints();
    Step(1, 0.125f);
    EXPECT_FALSE(Label(points).Enabled());  // nothing landed yet
    EXPECT_EQ(points.origin, glm::vec2(10, 20));

    points.Show(3);
    const struct {
        int frames;  // of 0.125 s since the landing
        bool shown;
        float rise, alpha;
    } steps[] = {{1, true, 12.5f, 0.875f},
                 {4, true, 50, 0.5f},
                 {7, true, 87.5f, 0.125f},
                 {8, false, 100, 0},
                 {12, false, 100, 0}};
    int run = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.frames);
        Step(s.frames - run, 0.125f);
        run = s.frames;
        const Text& label = Label(points);
        EXPECT_EQ(label.Enabled(), s.shown);
        EXPECT_EQ(label.GetText(), "+3");
        EXPECT_FLOAT_EQ(label.color.a, s.alpha);
        const glm::vec2 at = points.Object().GetComponent<RectTransform>()->AnchoredPosition();
        EXPECT_NEAR(at.x, 10, 1e-4f);
        EXPECT_NEAR(at.y, 20 + s.rise, 1e-4f);
    }

    // A landing while the label is up starts it again from the bottom with its own points.
    points.Show(5);
    Step(1, 0.125f);
    points.Show(2);
    Step(1, 0.125f);
    EXPECT_TRUE(Label(points).Enabled());
    EXPECT_EQ(Label(points).GetText(), "+2");
    EXPECT_NEAR(points.Object().GetComponent<RectTransform>()->AnchoredPosition().y, 32.5f, 1e-4f);
}

TEST_F(ScoreFeedbackTest, ComboLabelShowsFromTwoOnAndPopsOnEveryLanding) {
    ComboTracker& combo = MakeCombo();
    const struct {
        int combo;
        float alpha;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 1}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        RoundValues().SetCurrentCombo(c.combo);
        combo.Show(ComboTracker::Success::PERFECT);
        Step(2, 0.25f);
        const Text& label = Label(combo);
        EXPECT_EQ(label.GetText(), "COMBO " + std::to_string(c.combo));
        EXPECT_TRUE(Near(label.color, Color{1, 1, 1, c.alpha}));
        // The pop runs whatever the combo: half way down from 2 to 1.
        EXPECT_FLOAT_EQ(combo.t, 0.5f);
        EXPECT_EQ(combo.GetTransform().LocalScale(), glm::vec3(1.5f));
    }

    // A label left without its round controller still pops but never claims a combo.
    ComboTracker& loose = MakeCombo();
    loose.game.Reset();
    loose.Show(ComboTracker::Success::PERFECT);
    Step(2, 0.25f);
    EXPECT_EQ(loose.GetTransform().LocalScale(), glm::vec3(1.5f));
    EXPECT_EQ(Label(loose).GetText(), "");
}

TEST_F(ScoreFeedbackTest, AKnockHidesBothLabelsUntilTheNextLanding) {
    ScoreAddTracker& points = MakePoints();
    ComboTracker& combo = MakeCombo();
    // Only the knock flag of the character is read; it is attached without its hooks.
    SceneObject& hero = scene.CreateObject("Hero");
    Character& character =
        static_cast<Character&>(hero.Attach(std::make_unique<Character>(), false));
    RoundValues().player = hero;
    points.hero = hero;
    RoundValues().SetCurrentCombo(4);
    points.Show(5);
    combo.Show(ComboTracker::Success::PERFECT);
    Step(1, 0.1f);
    EXPECT_TRUE(Label(points).Enabled());
    EXPECT_EQ(Label(combo).color.a, 1.0f);

    character.dead = true;
    Step(1, 0.1f);
    EXPECT_FALSE(Label(points).Enabled()) << "the points of the last landing go with the knock";
    EXPECT_EQ(Label(combo).color.a, 0.0f);
    // Put back on the stack for a continued round (the offer, then the countdown): the combo
    // still runs, but its label waits for a landing.
    character.dead = false;
    Step(30, 0.1f);
    EXPECT_EQ(Label(combo).color.a, 0.0f);
    EXPECT_FALSE(Label(points).Enabled());
    combo.Show(ComboTracker::Success::PERFECT);
    points.Show(2);
    Step(1, 0.1f);
    EXPECT_EQ(Label(combo).color.a, 1.0f);
    EXPECT_TRUE(Label(points).Enabled());
}

TEST_F(ScoreFeedbackTest, ShowStartsBothLabels) {
    ScoreAddTracker& points = MakePoints();
    ComboTracker& combo = MakeCombo();
    ScoreEffects& effects = scene.CreateObject("Effects").AddComponent<ScoreEffects>();
    effects.comboTracker = combo;
    effects.scoreAddTracker = points;
    Step(1, 0.1f);
    EXPECT_GE(points.t, 1.0f);
    EXPECT_GE(combo.t, 1.0f);
    effects.Show(ComboTracker::Success::FAIL, 4);
    EXPECT_EQ(points.t, 0.0f);
    EXPECT_EQ(points.points, 4);
    EXPECT_EQ(combo.t, 0.0f);

    // Without links there is nothing to start, and nothing breaks.
    scene.CreateObject("Bare").AddComponent<ScoreEffects>().Show(ComboTracker::Success::PERFECT, 1);
}

}  // namespace
}  // namespace to

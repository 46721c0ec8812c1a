// The small animators: the squash-and-bounce, the pop-in and the growing square, at a few times.
#include <gtest/gtest.h>

#include "FxFixture.h"
#include "fx/Shaker.h"
#include "fx/SquareSizer.h"
#include "fx/UIScale.h"

namespace to {
namespace {

using AnimatorsTest = FxFixture;

// Frames of 1/60 s move a shake on by 0.05 each.
constexpr float kShakeFrame = 1 / 60.0f;

// The squash takes a * bounce off the height and lowers the object by half as much. With a bounce
// of 0.4, frame 5 gives a height of about 0.6 and a y of about 1.8. For a shape one unit high
// around its centre, the bottom edge then stays at 1.5 throughout.
TEST_F(AnimatorsTest, ShakeSquashesAndLowersByItsCurveAndEndsAtRest) {
    // a = 0.5 - 0.5 cos(2 pi (1 - t)^2.5), worked out separately for these t.
    const struct {
        // Counted from the start of the shake, so each step runs only the difference from the
        // previous row.
        int frames;
        float a;
    } curve[] = {{1, 0.136273f}, {5, 0.998368f}, {10, 0.277992f}, {15, 0.009607f}};
    for (float bounce : {0.2f, 0.4f}) {
        SCOPED_TRACE(bounce);
        SceneObject& o = scene.CreateObject("Shaken");
        o.GetTransform().SetLocalPosition({1, 2, 3});
        auto made = std::make_unique<Shaker>();
        // Set before attaching, because attaching with hooks already starts the shake.
        made->bounceAmount = bounce;
        Shaker& shaker = static_cast<Shaker&>(o.Attach(std::move(made), true));
        EXPECT_TRUE(shaker.shaking);
        int run = 0;
        for (const auto& c : curve) {
            SCOPED_TRACE(c.frames);
            Step(c.frames - run, kShakeFrame);
            run = c.frames;
            EXPECT_NEAR(shaker.time, 0.05f * static_cast<float>(c.frames), 1e-5f);
            const glm::vec3 p = o.GetTransform().LocalPosition();
            const glm::vec3 s = o.GetTransform().LocalScale();
            EXPECT_FLOAT_EQ(p.x, 1);
            EXPECT_NEAR(p.y, 2 - c.a * bounce * 0.5f, 1e-5f);
            EXPECT_FLOAT_EQ(p.z, 3);
            EXPECT_FLOAT_EQ(s.x, 1);
            EXPECT_NEAR(s.y, 1 - c.a * bounce, 1e-5f);
            EXPECT_FLOAT_EQ(s.z, 1);
        }
        // A third of a second and a frame in, it is over and stands where it started.
        Step(21 - run, kShakeFrame);
        // Twenty frames of 0.05 add up to 1 only within rounding, so one more frame makes the end
        // certain. The time is then held at exactly 1 rather than 1.05.
        EXPECT_FALSE(shaker.shaking);
        EXPECT_FLOAT_EQ(shaker.time, 1.0f);
        EXPECT_NEAR(o.GetTransform().LocalPosition().y, 2, 1e-5f);
        EXPECT_NEAR(o.GetTransform().LocalScale().y, 1, 1e-5f);
        scene.Destroy(o);
    }
}

// StartShake takes the current position as the new resting place and sets the time back to 0.
// Started mid-squash, the second shake therefore ends at the lowered height and not at 2, while
// the scale still returns to 1. Callers that need the old height must put the object back first.
TEST_F(AnimatorsTest, AShakeStartedDuringAnotherRestsWhereItWasLowered) {
    SceneObject& o = scene.CreateObject("Shaken");
    o.GetTransform().SetLocalPosition({0, 2, 0});
    Shaker& shaker = o.AddComponent<Shaker>();
    Step(5, kShakeFrame);  // near the deepest point
    const float lowered = o.GetTransform().LocalPosition().y;
    EXPECT_LT(lowered, 1.91f);
    shaker.StartShake();
    EXPECT_FLOAT_EQ(shaker.originalPosition.y, lowered);
    EXPECT_EQ(shaker.time, 0.0f);
    // Counted from the restart, a full shake needs about 20 frames, so 25 leave room to spare.
    Step(25, kShakeFrame);
    EXPECT_FALSE(shaker.shaking);
    EXPECT_NEAR(o.GetTransform().LocalPosition().y, lowered, 1e-5f);
    EXPECT_NEAR(o.GetTransform().LocalScale().y, 1, 1e-5f);
}

TEST_F(AnimatorsTest, PopInOvershootsSettlesAndRestartsOnEveryShow) {
    SceneObject& o = scene.CreateObject("Panel");
    UIScale& pop = o.AddComponent<UIScale>();
    ASSERT_EQ(pop.curve.KeyCount(), 3u);
    // The curve peaks here at 1.008 and settles to 1 at about 0.325 s, its last key.
    EXPECT_NEAR(pop.curve.Evaluate(0.2245352f), 1.008f, 1e-6f);
    EXPECT_FLOAT_EQ(pop.curve.Evaluate(0.3253918f), 1.0f);
    // Nowhere above the overshoot, and held at 1 after the last key.
    for (float t = 0; t < 0.6f; t += 0.005f) EXPECT_LE(pop.curve.Evaluate(t), 1.008f + 1e-6f) << t;
    EXPECT_FLOAT_EQ(pop.curve.Evaluate(5.0f), 1.0f);

    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        // On the second pass these two checks prove the restart: hiding and showing the panel at
        // the end of the first pass must have reset both the scale and the time.
        EXPECT_EQ(o.GetTransform().LocalScale(), glm::vec3(0));
        EXPECT_EQ(pop.time, 0.0f);
        Step(5, 0.02f);  // 0.1 s: on the way up
        const float rising = o.GetTransform().LocalScale().x;
        EXPECT_NEAR(rising, pop.curve.Evaluate(0.1f), 1e-5f);
        EXPECT_GT(rising, 0.1f);
        EXPECT_LT(rising, 1.0f);
        EXPECT_EQ(o.GetTransform().LocalScale(), glm::vec3(rising));
        // Seventeen frames of 0.02 s pass the last key, where the curve is constant, so an exact
        // comparison with 1 works.
        Step(12, 0.02f);  // 0.34 s: settled
        EXPECT_EQ(o.GetTransform().LocalScale(), glm::vec3(1));
        o.SetActive(false);
        o.SetActive(true);
    }
}

// Keys from the scene join the three built-in ones instead of replacing them, which gives four.
// The added key at 1 s has the value 2, so the pop-in still overshoots as before but then grows
// on, and after 1.5 s it is held at 2.
TEST_F(AnimatorsTest, PopInKeepsTheScenesOwnKeys) {
    Load(R"({"objects": [{"name": "Panel", "components": {
        "UIScale": {"curve": {"keys": [[1.0, 2.0]]}}}}]})");
    UIScale& pop = On<UIScale>("Panel");
    EXPECT_EQ(pop.curve.KeyCount(), 4u);
    EXPECT_NEAR(pop.curve.Evaluate(0.2245352f), 1.008f, 1e-6f);
    Step(30, 0.05f);
    EXPECT_EQ(scene.Find("Panel")->GetTransform().LocalScale(), glm::vec3(2));
}

// The side starts at 50 and grows by 300 per second: 50 + 300 * 0.25 = 125 after one frame, and
// 650 after two seconds. Growth has no upper limit here, while the alpha stays at 0 once the fade
// is past its last key.
TEST_F(AnimatorsTest, SquareGrowsWithoutEndAndFadesByItsCurve) {
    SceneObject& o = scene.CreateObject("Square");
    SpriteRenderer& sprite = o.AddComponent<SpriteRenderer>();
    SquareSizer& sizer = o.AddComponent<SquareSizer>();
    // Both tangents equal the slope from (0, 1) to (1, 0), which keeps the curve a straight line,
    // so the alpha at 0.25 s is 0.75.
    sizer.alphaCurve.AddKey(0, 1, -1, -1);  // a straight fade over one second
    sizer.alphaCurve.AddKey(1, 0, -1, -1);
    const struct {
        int frames;  // of 0.25 s, from the start
        float side, alpha;
    } steps[] = {{1, 125, 0.75f}, {2, 200, 0.5f}, {4, 350, 0}, {8, 650, 0}};
    int run = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.frames);
        Step(s.frames - run, 0.25f);
        run = s.frames;
        EXPECT_FLOAT_EQ(sprite.size.x, s.side);
        EXPECT_FLOAT_EQ(sprite.size.y, s.side);
        EXPECT_TRUE(Near(sprite.color, Color{1, 1, 1, s.alpha}, 1e-5f));
    }
}

}  // namespace
}  // namespace to

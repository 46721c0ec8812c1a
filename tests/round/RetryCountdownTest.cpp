// The continue countdown: 3-2-1-GO at 0.45 s a number, the callback at 1.35 s, curves applied.
#include "round/RetryCountdown.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace to {
namespace {

// One frame at 60 per second. The tests count frames, so a number's 0.45 s is 27 frames and the
// whole 1.35 s is 81.
constexpr float kDt = 1.0f / 60.0f;

class RetryCountdownTest : public ::testing::Test {
  protected:
    // Both curves run one unit down from key 0 to key 1 with slopes of -1, so they are straight
    // lines: zoom is 2 - t and opacity is 1 - t. Expected values can therefore be worked out by
    // hand.
    RetryCountdownTest() {
        SceneObject& o = scene.CreateObject("Countdown");
        label = &o.AddComponent<Text>();
        countdown = &o.AddComponent<RetryCountdown>();
        countdown->countdown = label;
        countdown->zoom.AddKey(0.0f, 2.0f, -1.0f, -1.0f);
        countdown->zoom.AddKey(1.0f, 1.0f, -1.0f, -1.0f);
        countdown->opacity.AddKey(0.0f, 1.0f, -1.0f, -1.0f);
        countdown->opacity.AddKey(1.0f, 0.0f, -1.0f, -1.0f);
    }

    void Start(RetryCountdown::Timebase base = RetryCountdown::Timebase::Game) {
        countdown->StartCountdown(
            [this] {
                ++calls;
                // Time and text are taken inside the callback, since by the end of the frame the
                // label already reads something else.
                callbackTime = scene.ScaledTime();
                textAtCallback = label->GetText();
            },
            base);
    }
    // Steps frames, recording the text after each.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            scene.Frame(kDt);
            // Read after the frame is complete, so a text that is put up and replaced within one
            // frame does not get into the list.
            seen.push_back(label->GetText());
        }
    }

    Scene scene;
    Text* label = nullptr;
    RetryCountdown* countdown = nullptr;
    int calls = 0;
    double callbackTime = -1.0;
    std::string textAtCallback;
    std::vector<std::string> seen;
};

TEST_F(RetryCountdownTest, ShowsThreeTwoOneGoAndCallsBackOnceAtGo) {
    Step(1);
    EXPECT_FALSE(label->Enabled()) << "nothing is shown before a countdown";

    const double startTime = scene.ScaledTime();
    Start();
    // Drops the text of the frame before the start, so that the check at the end covers the
    // countdown alone.
    seen.clear();
    EXPECT_EQ(label->GetText(), "3");
    // Frames counted from the start: 27 frames are 0.45 s.
    struct Expect {
        int frame;
        const char* text;
        int calls;
    };
    // The rows sit on both sides of each change: 26 and 27 frames around 0.45 s, 53 and 54 around
    // 0.9 s, 80 and 81 around 1.35 s. The row at 120 shows that "GO" stays as the text and no
    // second call follows.
    const Expect table[] = {{1, "3", 0},  {26, "3", 0}, {27, "2", 0},  {53, "2", 0},
                            {54, "1", 0}, {80, "1", 0}, {81, "GO", 1}, {120, "GO", 1}};
    int at = 0;
    for (const Expect& e : table) {
        // The table holds frames since the start, so a row steps just the difference, such as 26
        // frames from 27 to 53. Rows have to be in ascending order.
        Step(e.frame - at);
        at = e.frame;
        EXPECT_EQ(label->GetText(), e.text) << "frame " << e.frame;
        EXPECT_EQ(calls, e.calls) << "frame " << e.frame;
    }
    EXPECT_NEAR(callbackTime - startTime, 1.35, 1e-4);
    // The callback runs in the step that puts up "GO": the text still reads 0 inside it, and 0 is
    // never left on screen after a frame.
    EXPECT_EQ(textAtCallback, "0");
    for (const std::string& s : seen) EXPECT_NE(s, "0");
}

TEST_F(RetryCountdownTest, GoFadesOutAfterTwoThirdsOfASecond) {
    Start();
    Step(81);
    ASSERT_EQ(label->GetText(), "GO");
    // The label's t runs at 1.5 per second and starts again with "GO". It reaches 1 after 40
    // frames, so 38 and 42 frames check either side without resting on the exact boundary.
    Step(38);  // t = 0.95
    EXPECT_TRUE(label->Enabled());
    Step(4);  // t = 1.05
    EXPECT_FALSE(label->Enabled());
    Step(60);
    EXPECT_FALSE(label->Enabled());
    EXPECT_EQ(calls, 1);
}

TEST_F(RetryCountdownTest, CurvesDriveScaleAndAlpha) {
    Start();
    Step(10);  // t = 10 / 60 * 1.5 = 0.25
    const float t = countdown->t;
    EXPECT_NEAR(t, 0.25f, 1e-4f);
    EXPECT_TRUE(label->Enabled());
    EXPECT_NEAR(label->color.a, countdown->opacity.Evaluate(t), 1e-5f);
    EXPECT_NEAR(label->color.a, 0.75f, 1e-4f);
    // The curve drives the alpha; the colour itself stays as it was.
    EXPECT_EQ(label->color.r, 1.0f);
    const glm::vec3 scale = label->Object().GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, 1.75f, 1e-4f);
    EXPECT_EQ(scale.x, scale.y);
    EXPECT_EQ(scale.x, scale.z);
}

TEST_F(RetryCountdownTest, APausedClockHoldsTheCountdown) {
    Start();
    scene.Clock().SetTimeScale(0.0f);
    Step(200);
    EXPECT_EQ(label->GetText(), "3");
    EXPECT_EQ(calls, 0);
    scene.Clock().SetTimeScale(1.0f);
    // Nothing was counted during the 200 stopped frames, so the full 81 are still needed.
    Step(81);
    EXPECT_EQ(calls, 1);
}

TEST_F(RetryCountdownTest, OnRealTimeItCountsAPausedGameBackIn) {
    scene.Clock().SetTimeScale(0.0f);
    Start(RetryCountdown::Timebase::Real);
    // 26 frames give t = 26 / 60 * 1.5 = 0.65, while on the stopped game clock it would still be
    // 0. The 55 frames that follow make up the 81.
    Step(26);
    EXPECT_EQ(label->GetText(), "3");
    EXPECT_GT(countdown->t, 0.6f) << "the label animates on real time as well";
    Step(55);
    EXPECT_EQ(label->GetText(), "GO");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene.ScaledTime(), 0.0) << "no game time passed";
}

TEST_F(RetryCountdownTest, ACancelledCountdownHidesAndGivesItsCallbackBack) {
    Step(1);
    Start();
    Step(30);
    ASSERT_EQ(label->GetText(), "2");
    ASSERT_TRUE(countdown->Counting());
    // Cancel hands the callback over, and from here it is up to the caller to run it or drop it.
    std::function<void()> pending = countdown->Cancel();
    EXPECT_FALSE(countdown->Counting());
    EXPECT_FALSE(label->Enabled());
    Step(120);
    EXPECT_EQ(calls, 0) << "a cancelled countdown never calls back by itself";
    EXPECT_FALSE(label->Enabled());
    // Checked first, as calling an empty std::function throws.
    ASSERT_TRUE(pending);
    pending();
    EXPECT_EQ(calls, 1);

    // Once "GO" was reached there is nothing left to give back.
    Start();
    Step(81);
    EXPECT_EQ(calls, 2);
    // An empty function converts to false.
    EXPECT_FALSE(countdown->Cancel());
}

}  // namespace
}  // namespace to

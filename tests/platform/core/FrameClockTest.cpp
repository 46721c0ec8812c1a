// The frame clock: delta cap, time scale, the physics-step accumulator and restarts.
#include "platform/core/FrameClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace to {
namespace {

TEST(FrameClockTest, CapsLongAndBadDeltas) {
    struct Case {
        float delta;
        float expected;
    };
    const Case cases[] = {
        {0.016f, 0.016f},    {1.0f / 3.0f, 1.0f / 3.0f},
        {0.5f, 1.0f / 3.0f}, {30.0f, 1.0f / 3.0f},
        {-0.1f, 0.0f},       {0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        FrameClock clock;
        clock.Advance(c.delta);
        EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), c.expected) << "delta " << c.delta;
        EXPECT_FLOAT_EQ(clock.DeltaTime(), c.expected) << "delta " << c.delta;
        EXPECT_DOUBLE_EQ(clock.RealTimeSinceStart(), c.expected) << "delta " << c.delta;
        EXPECT_FLOAT_EQ(clock.Time(), c.expected) << "delta " << c.delta;
    }
}

TEST(FrameClockTest, StallCountsAsOneThirdSecondOfPhysics) {
    FrameClock clock;
    clock.Advance(10.0f);
    EXPECT_EQ(clock.PhysicsStepsDue(), 16);  // 0.333 s: 16 steps and 0.0133 s left over
    clock.Advance(0.007f);
    EXPECT_EQ(clock.PhysicsStepsDue(), 1);
}

TEST(FrameClockTest, TimeScaleZeroFreezesScaledTimeButNotRealTime) {
    FrameClock clock;
    clock.Advance(0.1f);
    EXPECT_EQ(clock.PhysicsStepsDue(), 5);
    clock.SetTimeScale(0.0f);
    // A timed wait of 0.45 s that sums scaled deltas never ends while paused.
    float waited = 0.0f;
    for (int i = 0; i < 100; ++i) {
        clock.Advance(0.02f);
        waited += clock.DeltaTime();
        EXPECT_EQ(clock.DeltaTime(), 0.0f);
        EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.02f);
        EXPECT_EQ(clock.PhysicsStepsDue(), 0);
    }
    EXPECT_EQ(waited, 0.0f);
    EXPECT_FLOAT_EQ(clock.Time(), 0.1f);
    EXPECT_NEAR(clock.RealTimeSinceStart(), 2.1, 1e-6);
    EXPECT_EQ(clock.FrameCount(), 101);

    clock.SetTimeScale(1.0f);
    clock.Advance(0.05f);
    EXPECT_FLOAT_EQ(clock.Time(), 0.15f);
}

TEST(FrameClockTest, TimeScaleScalesDeltaAndPhysics) {
    FrameClock clock;
    clock.SetTimeScale(0.5f);
    clock.Advance(0.08f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.04f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.08f);
    EXPECT_EQ(clock.PhysicsStepsDue(), 2);
    clock.SetTimeScale(2.0f);
    clock.Advance(0.5f);  // capped first, then scaled
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 2.0f / 3.0f);
    EXPECT_EQ(clock.PhysicsStepsDue(), 33);
}

TEST(FrameClockTest, BadTimeScalesAreIgnoredOrLimited) {
    FrameClock clock;
    clock.SetTimeScale(-1.0f);
    EXPECT_EQ(clock.TimeScale(), 1.0f);
    clock.SetTimeScale(1e30f);
    EXPECT_EQ(clock.TimeScale(), FrameClock::kMaxTimeScale);
    clock.Advance(1.0f);
    EXPECT_EQ(clock.PhysicsStepsDue(), 1666);
}

TEST(FrameClockTest, PhysicsStepsFollowUnevenFrames) {
    // Each frame's delta and the steps due after it; the remainder carries over.
    struct Frame {
        float delta;
        int steps;
    };
    const std::vector<Frame> frames = {
        {0.015f, 0},  // 0.015
        {0.015f, 1},  // 0.030 -> 0.010 left
        {0.031f, 2},  // 0.041 -> 0.001
        {0.001f, 0},  // 0.002
        {0.050f, 2},  // 0.052 -> 0.012
        {0.008f, 1},  // 0.020 exactly
        {0.019f, 0},  // 0.019
        {0.100f, 5},  // 0.119 -> 0.019
    };
    FrameClock clock;
    for (size_t i = 0; i < frames.size(); ++i) {
        clock.Advance(frames[i].delta);
        EXPECT_EQ(clock.PhysicsStepsDue(), frames[i].steps) << "frame " << i;
        EXPECT_EQ(clock.PhysicsStepsDue(), 0) << "steps are handed out once, frame " << i;
    }
}

TEST(FrameClockTest, SteadyFrameRatesGiveFiftyStepsASecond) {
    // 1/n s in floats never sums exactly to multiples of 0.02 s; at some rates (55, 61 Hz) the
    // sum falls just short, and a step that is due must still not slip to a later frame.
    for (int rate : {30, 55, 60, 61, 144}) {
        FrameClock clock;
        int total = 0;
        for (int frame = 1; frame <= 2 * rate; ++frame) {
            clock.Advance(1.0f / static_cast<float>(rate));
            total += clock.PhysicsStepsDue();
            if (frame * 50 % rate == 0) {
                EXPECT_EQ(total, frame * 50 / rate) << rate << " Hz, frame " << frame;
            }
        }
        EXPECT_EQ(total, 100) << rate << " Hz";
        EXPECT_EQ(clock.FrameCount(), 2 * rate);
    }
}

TEST(FrameClockTest, RestartDropsPendingTimeOnly) {
    FrameClock clock;
    clock.Advance(0.1f);
    clock.Advance(0.019f);
    EXPECT_EQ(clock.PhysicsStepsDue(), 5);  // 0.019 s pending
    clock.Restart();
    EXPECT_EQ(clock.DeltaTime(), 0.0f);
    EXPECT_EQ(clock.UnscaledDeltaTime(), 0.0f);
    EXPECT_EQ(clock.PhysicsStepsDue(), 0);
    EXPECT_FLOAT_EQ(clock.Time(), 0.119f);
    EXPECT_NEAR(clock.RealTimeSinceStart(), 0.119, 1e-6);
    EXPECT_EQ(clock.FrameCount(), 2);
    clock.Advance(0.002f);
    EXPECT_EQ(clock.PhysicsStepsDue(), 0) << "the pending 0.019 s was dropped";
}

}  // namespace
}  // namespace to

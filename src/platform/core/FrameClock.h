// The frame clock: scaled and real frame deltas, time since start and the fixed physics step.
#pragma once

namespace to {

// Driven from outside with each frame's measured delta, so a headless run that feeds a fixed
// delta is exactly repeatable. All values are in seconds.
class FrameClock {
  public:
    // Physics runs in steps of this much scaled time, however long the frames are.
    static constexpr float kFixedStep = 0.02f;
    // A stalled frame (a debugger, a slow load, the app in the background) counts as this much
    // at most, so nothing leaps or tunnels through a collider after a hitch.
    static constexpr float kMaxDelta = 1.0f / 3.0f;
    // Fast-forward limit: keeps the steps due in one frame to a bounded few thousand.
    static constexpr float kMaxTimeScale = 100.0f;

    // Starts a new frame. Negative or non-finite deltas count as 0; longer ones as kMaxDelta.
    void Advance(float realDeltaSeconds);
    // The scaled delta that Advance(realDeltaSeconds) would give now: what input sources need to
    // place the coming frame's events on the scene's clock.
    float ScaledDeltaFor(float realDeltaSeconds) const {
        return Capped(realDeltaSeconds) * timeScale;
    }

    // Drops the current frame's delta and any physics time not yet stepped; the times since
    // start and the frame count stay. The caller restarts its own stopwatch too, so the time spent
    // in the background never reaches the game.
    void Restart();

    // This frame's capped delta times the time scale.
    float DeltaTime() const { return deltaTime; }
    // This frame's capped delta, ignoring the time scale.
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    // Sum of the capped unscaled deltas: keeps running while the time scale is 0.
    double RealTimeSinceStart() const { return realTime; }
    // Sum of the scaled deltas: what animations and timed waits run on.
    float Time() const { return static_cast<float>(scaledTime); }

    // 1 is normal speed, 0 pauses scaled time; values above kMaxTimeScale count as it, negative
    // or non-finite ones are ignored.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale);

    // How many kFixedStep steps are due now; the remainder waits for the next frame. The steps
    // are handed out once: a second call in the same frame answers 0.
    int PhysicsStepsDue();

    // Frames advanced since the clock was made.
    int FrameCount() const { return frameCount; }

  private:
    static float Capped(float realDeltaSeconds);

    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    // Sums are kept in double so a long session does not lose precision frame by frame.
    double realTime = 0.0;
    double scaledTime = 0.0;
    double physicsDebt = 0.0;
    int frameCount = 0;
};

}  // namespace to

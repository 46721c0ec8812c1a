#include "platform/core/FrameClock.h"

#include <cmath>

namespace to {

float FrameClock::Capped(float realDeltaSeconds) {
    float capped = realDeltaSeconds;
    if (!(capped > 0.0f)) capped = 0.0f;  // also catches NaN
    if (capped > kMaxDelta) capped = kMaxDelta;
    return capped;
}

void FrameClock::Advance(float realDeltaSeconds) {
    const float capped = Capped(realDeltaSeconds);
    unscaledDeltaTime = capped;
    deltaTime = capped * timeScale;
    realTime += capped;
    scaledTime += deltaTime;
    physicsDebt += deltaTime;
    ++frameCount;
}

void FrameClock::Restart() {
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    physicsDebt = 0.0;
}

void FrameClock::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) return;
    timeScale = scale > kMaxTimeScale ? kMaxTimeScale : scale;
}

int FrameClock::PhysicsStepsDue() {
    // Frame deltas like 1/61 s in floats sum to a hair below a multiple of the step; without
    // the slack (two microseconds) a step that is due would slip to the next frame now and then.
    constexpr double kSlack = 1e-4;
    const double step = kFixedStep;
    const double due = std::floor(physicsDebt / step + kSlack);
    if (due < 1.0) return 0;
    physicsDebt -= due * step;
    if (physicsDebt < 0.0) physicsDebt = 0.0;
    return static_cast<int>(due);
}

}  // namespace to

#include "round/RetryCountdown.h"

#include <string>
#include <utility>

#include "platform/scene/Scene.h"

namespace to {

namespace {
constexpr float kStepSeconds = 0.45f;
// Each number plays its curves over 0.675 of t (0.45 s), "GO" over the whole of [0, 1].
constexpr float kAnimationSpeed = 3.0f * 0.5f;
}  // namespace

void RetryCountdown::StartCountdown(std::function<void()> callback, Timebase base) {
    t = 0.0f;
    timebase = base;
    pending = std::move(callback);
    routine = ContinueCountdown();
    StartRoutine(routine);
}

std::function<void()> RetryCountdown::Cancel() {
    routine = Routine();
    t = 1.0f;
    if (Text* own = Object().GetComponent<Text>()) own->SetEnabled(false);
    return std::exchange(pending, {});
}

Routine RetryCountdown::ContinueCountdown() {
    int timer = 3;
    if (countdown) countdown->SetText(std::to_string(timer));
    while (timer > 0) {
        if (timebase == Timebase::Real)
            co_await WaitRealSeconds{kStepSeconds};
        else
            co_await WaitSeconds{kStepSeconds};
        --timer;
        if (countdown) countdown->SetText(std::to_string(timer));
        t = 0.0f;
    }
    // 0 is written and replaced by "GO" within the same step, so it is never drawn.
    t = 0.0f;
    // Taken out before it runs: once "GO" is due there is nothing left to give back. The
    // callback must neither start nor cancel a countdown, which would free this routine.
    if (std::function<void()> go = std::exchange(pending, {})) go();
    if (countdown) countdown->SetText("GO");
}

void RetryCountdown::OnFrame() {
    const FrameClock& clock = GetScene().Clock();
    const float dt = timebase == Timebase::Real ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    t += dt * kAnimationSpeed;
    if (Text* own = Object().GetComponent<Text>()) own->SetEnabled(t < 1.0f);
    if (!countdown) return;
    countdown->SetColor(Color{1.0f, 1.0f, 1.0f, opacity.Evaluate(t)});
    countdown->Object().GetTransform().SetLocalScale(glm::vec3(zoom.Evaluate(t)));
}

}  // namespace to

#include "round/RetryCountdown.h"

#include <string>

#include "platform/scene/Scene.h"

namespace to {

namespace {
constexpr float kStepSeconds = 0.45f;
// Each number plays its curves over 0.675 of t (0.45 s), "GO" over the whole of [0, 1].
constexpr float kAnimationSpeed = 3.0f * 0.5f;
}  // namespace

void RetryCountdown::StartCountdown(std::function<void()> callback) {
    t = 0.0f;
    routine = ContinueCountdown(std::move(callback));
    StartRoutine(routine);
}

Routine RetryCountdown::ContinueCountdown(std::function<void()> callback) {
    int timer = 3;
    if (countdown) countdown->SetText(std::to_string(timer));
    while (timer > 0) {
        co_await WaitSeconds{kStepSeconds};
        --timer;
        if (countdown) countdown->SetText(std::to_string(timer));
        t = 0.0f;
    }
    // 0 is written and replaced by "GO" within the same step, so it is never drawn.
    t = 0.0f;
    if (callback) callback();
    if (countdown) countdown->SetText("GO");
}

void RetryCountdown::OnFrame() {
    t += GetScene().Clock().DeltaTime() * kAnimationSpeed;
    if (Text* own = Object().GetComponent<Text>()) own->SetEnabled(t < 1.0f);
    if (!countdown) return;
    countdown->SetColor(Color{1.0f, 1.0f, 1.0f, opacity.Evaluate(t)});
    countdown->Object().GetTransform().SetLocalScale(glm::vec3(zoom.Evaluate(t)));
}

}  // namespace to

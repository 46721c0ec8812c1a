/*
 * StartShake records the rest position and clears the progress; OnFrame then works out each pose
 * from that record and not from the last pose, so nothing adds up over the frames.
 */
#include "fx/Shaker.h"

#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void Shaker::Fields(FieldVisitor& f) {
    f("bounceAmount", bounceAmount);
}

void Shaker::StartShake() {
    originalPosition = GetTransform().LocalPosition();
    shaking = true;
    time = 0.0f;
}

float Shaker::Squash(float t) {
    // The power makes the dip quick and the return slow: (1 - t)^2.5 has already fallen to 0.5,
    // the deepest point, at t = 0.242.
    return 0.5f - 0.5f * std::cos(2.0f * kPi * std::pow(1.0f - t, 2.5f));
}

void Shaker::OnFrame() {
    if (!shaking) return;
    time += kSpeed * GetScene().Clock().DeltaTime();
    if (time > 1.0f) {
        // The last frame is still drawn, at rest.
        time = 1.0f;
        shaking = false;
    }
    const float a = Squash(time);
    Transform& tr = GetTransform();
    tr.SetLocalPosition(
        {originalPosition.x, originalPosition.y - a * bounceAmount * 0.5f, originalPosition.z});
    tr.SetLocalScale({1.0f, 1.0f - a * bounceAmount, 1.0f});
}

}  // namespace to

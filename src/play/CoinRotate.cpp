#include "play/CoinRotate.h"

#include "platform/core/MathUtil.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void CoinRotate::Fields(FieldVisitor& f) {
    f("rotate", rotate);
}

void CoinRotate::OnFrame() {
    if (!rotate) return;
    Transform& t = GetTransform();
    const float angle = Radians(GetScene().Clock().DeltaTime() * kDegreesPerSecond);
    // Right-multiplied: the turn is about the coin's own up axis, not the world's.
    t.SetLocalRotation(t.LocalRotation() * glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace to

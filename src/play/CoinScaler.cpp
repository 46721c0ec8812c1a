/*
 * Sets the object's uniform scale from a curve of the time since hiding began, and leaves it alone
 * before.
 */
#include "play/CoinScaler.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void CoinScaler::Fields(FieldVisitor& f) {
    f("curve", curve);
}

void CoinScaler::OnFrame() {
    if (!m_hide) return;
    hideTime += GetScene().Clock().DeltaTime();
    GetTransform().SetLocalScale(glm::vec3(curve.Evaluate(hideTime)));
}

}  // namespace to

#include "fx/ParticleFx.h"

#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void ParticleFx::Fields(FieldVisitor& f) {
    f("particlePrefabSmall", particlePrefabSmall);
    f("particlePrefabMedium", particlePrefabMedium);
    f("particleBigSquare", particleBigSquare);
}

SceneObject* ParticleFx::Attach(const TemplateRef& prefab, const glm::vec3& localPosition,
                                const glm::quat& localRotation) {
    // Made at the placement as if it were a world one, then parented without keeping the world
    // placement: the given values become the local ones.
    SceneObject* copy = prefab.Instantiate(GetScene(), localPosition, localRotation);
    if (!copy) return nullptr;
    copy->GetTransform().SetParent(&GetTransform(), false);
    return copy;
}

void ParticleFx::addParticles(WinType winType) {
    // Every burst lies flat: tilted a quarter turn about x.
    const glm::quat q = glm::angleAxis(Radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    for (int i = 0; i < 4; ++i) {
        const float theta = Radians(90.0f * static_cast<float>(i));
        const glm::vec3 at{kRingRadius * std::cos(theta), 0.0f, -kRingRadius * std::sin(theta)};
        Attach(particlePrefabSmall, at, glm::angleAxis(theta, glm::vec3(0.0f, 1.0f, 0.0f)) * q);
    }
    if (winType == WinType::Medium || winType == WinType::Big) {
        Attach(particlePrefabMedium, glm::vec3(0.0f), q);
    }
    if (winType == WinType::Big) {
        if (SceneObject* big = Attach(particleBigSquare, glm::vec3(0.0f), q)) {
            big->GetTransform().SetLocalScale(glm::vec3(kBigSquareScale));
        }
    }
    Transform& tr = GetTransform();
    tr.SetPosition(tr.Position() + tr.Rotation() * glm::vec3(0.0f, kRise, 0.0f));
}

void ParticleFx::OnFrame() {
    time += GetScene().Clock().DeltaTime();
    if (time > kLifetime) GetScene().Destroy(Object());
}

}  // namespace to

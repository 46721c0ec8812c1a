#include "fx/UIScale.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void UIScale::Fields(FieldVisitor& f) {
    f("curve", curve);
}

void UIScale::OnCreate() {
    // Up to a slight overshoot at about 0.225 s, settled at about 0.325 s; smooth keys.
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(0.2245352f, 1.008f);
    curve.AddKey(0.3253918f, 1.0f);
}

void UIScale::OnEnable() {
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    time = 0.0f;
}

void UIScale::OnFrame() {
    time += GetScene().Clock().DeltaTime();
    GetTransform().SetLocalScale(glm::vec3(curve.Evaluate(time)));
}

}  // namespace to

/*
 * Slides the start box along one of two paths to its place, following a curve. StartGame picks the
 * path and raises the appearing flag; OnFrame moves the box while the flag is up and lowers it on
 * arrival.
 */
#include "play/BoxAppear.h"

#include "platform/core/Random.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void BoxAppear::Fields(FieldVisitor& f) {
    f("appearMaxTime", appearMaxTime);
    f("curve", curve);
}

void BoxAppear::OnStart() {
    endPos = {0.0f, -0.65f, 0.0f};
}

void BoxAppear::StartGame() {
    const bool fromBehind = GetScene().Service<Random>().Range(0, 2) == 1;
    startPos = fromBehind ? glm::vec3(0.0f, -0.65f, 15.0f) : glm::vec3(15.0f, -0.65f, 0.0f);
    Object().SetActive(true);
    GetTransform().SetPosition(startPos);
    appearTime = 0.0f;
    appearing = true;
}

void BoxAppear::OnFrame() {
    if (!appearing) return;
    appearTime += GetScene().Clock().DeltaTime();
    // A duration of zero or less gives 2, past the end, so the box goes straight to endPos without
    // a division by zero.
    const float t = appearMaxTime > 0.0f ? appearTime / appearMaxTime : 2.0f;
    if (t > 1.0f) {
        GetTransform().SetPosition(endPos);
        appearing = false;
        return;
    }
    // Not clamped: a curve that overshoots carries the box past its place until the end.
    const float a = curve.Evaluate(t);
    // From x = 15 to 0, a = 0.8 gives x = 3 and a = 1.1 gives x = -1.5.
    GetTransform().SetPosition(startPos * (1.0f - a) + endPos * a);
}

}  // namespace to

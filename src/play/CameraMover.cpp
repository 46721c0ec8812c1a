/*
 * Eases the camera each frame towards a target whose x and z come from the menu page and whose
 * height comes from the stack. OnStart records the pan origin and view size that the later frames
 * build on.
 */
#include "play/CameraMover.h"

#include "menu/MenuPageSwitch.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "play/Stack.h"

namespace to {

void CameraMover::Fields(FieldVisitor& f) {
    f("stack", stack);
    f("pages", pages);
}

void CameraMover::OnStart() {
    const glm::vec3 p = GetTransform().Position();
    target = p;
    // The height is left out because the stack alone decides it.
    startPan = {p.x, 0.0f, p.z};
    if (const Camera* cam = Object().GetComponent<Camera>()) initialSize = cam->orthographicSize;
}

glm::vec3 CameraMover::panToPage() const {
    const float page = pages ? pages->PagePosition() : 1.0f;
    // Page 2 gives side = 10, which moves the target by -10 in x and +10 in z; page 1 gives no
    // offset.
    const float side = (page - 1.0f) * kPageOffset;
    return startPan + glm::vec3(-side, 0.0f, side);
}

float CameraMover::HeightFor(float h) {
    // Low stacks keep the camera at 17; once past 1.625 it stays 15.375 above the top box.
    return h + 17.0f - Clamp(h / 1.625f, 0.0f, 1.0f) * 1.625f;
}

float CameraMover::heightToTarget() const {
    return HeightFor(stack ? stack->height : 0.0f);
}

void CameraMover::OnFrame() {
    target = panToPage();
    target.y = heightToTarget();
    Transform& t = GetTransform();
    t.SetPosition(Lerp(t.Position(), target, kEase));
    // The visible width is the size times the aspect, so dividing by the aspect keeps it constant:
    // at 0.5 the size becomes 1.25 times initialSize.
    if (Camera* cam = Object().GetComponent<Camera>())
        cam->orthographicSize = initialSize * kReferenceAspect / cam->Aspect();
}

// Only the height is worked out anew; x and z stay those of the last target.
void CameraMover::ResetOnStack() {
    target.y = heightToTarget();
    GetTransform().SetPosition(target);
}

}  // namespace to

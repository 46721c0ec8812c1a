#include "round/PressGrace.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace to {

void PressGrace::OnEnable() {
    shownFor = 0.0f;
    // The window appears under a finger that is already down for something else.
    earlyPress = GetScene().Service<Input>().PrimaryHeld();
    std::vector<Button*> found;
    Object().GetComponentsInChildren(found);
    buttons.assign(found.begin(), found.end());
    SetOpen(false);
}

void PressGrace::OnFrame() {
    // The event system has already dealt this frame's press and release to the buttons: what
    // is decided here holds from the next frame on.
    const Input& input = GetScene().Service<Input>();
    if (!open && input.PrimaryDown()) earlyPress = true;
    if (!input.PrimaryHeld()) earlyPress = false;
    shownFor += GetScene().Clock().DeltaTime();
    // A tolerance of a tenth of a millisecond: frames of a sixtieth add up to just under the
    // grace's own figure.
    SetOpen(shownFor + 1e-4f >= seconds && !earlyPress);
}

void PressGrace::SetOpen(bool on) {
    open = on;
    for (const Ref<Button>& b : buttons)
        if (b) b->interactable = on;
}

}  // namespace to

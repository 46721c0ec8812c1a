#include "round/PressGrace.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace to {

void PressGrace::OnEnable() {
    shownAt = GetScene().Now();
    // The window appears under a finger that is already down for something else.
    earlyPress = GetScene().Service<Input>().PrimaryHeld();
    std::vector<Button*> found;
    Object().GetComponentsInChildren(found);
    buttons.assign(found.begin(), found.end());
    // Judged by each press's own instant, so the grace ends at the same moment at any frame
    // rate; a tolerance of a tenth of a millisecond keeps a press made on the very frame the
    // grace ends from falling just short of it.
    for (Button* b : found) b->actsFrom = shownAt + static_cast<double>(seconds) - 1e-4;
    SetOpen(false);
}

void PressGrace::OnFrame() {
    // The event system has already dealt this frame's press and release to the buttons: what
    // is decided here holds from the next frame on.
    const Input& input = GetScene().Service<Input>();
    if (!open && input.PrimaryDown()) earlyPress = true;
    if (!input.PrimaryHeld()) earlyPress = false;
    SetOpen(!earlyPress);
}

void PressGrace::SetOpen(bool on) {
    open = on;
    for (const Ref<Button>& b : buttons)
        if (b) b->interactable = on;
}

}  // namespace to

/*
 * Tracks the pointer across frames and raises one-frame flags, which BeginFrame must clear before
 * the new frame's events arrive.
 */
#include "platform/input/Input.h"

#include "platform/core/Log.h"

namespace to {

std::unique_ptr<Input> Input::MakeNull() {
    LogWarning("no input source: nothing is ever pressed");
    return std::make_unique<Input>();
}

void Input::BeginFrame() {
    anyPressBegan = false;
    primaryDown = false;
    primaryUp = false;
    backReleased = false;
    focusLost = false;
}

void Input::PressPrimary(glm::vec2 position) {
    pointer = position;
    pointerPresent = true;
    // A repeated press while held moves the pointer but raises no new flags.
    if (!primaryHeld) {
        primaryDown = true;
        anyPressBegan = true;
    }
    primaryHeld = true;
}

void Input::MovePointer(glm::vec2 position) {
    pointer = position;
    pointerPresent = true;
}

void Input::ReleasePrimary(glm::vec2 position) {
    pointer = position;
    // Without a held press, no release is reported.
    if (primaryHeld) primaryUp = true;
    primaryHeld = false;
}

}  // namespace to

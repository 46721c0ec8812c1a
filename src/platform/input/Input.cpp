/*
 * Latches what sources report into one frame's edges, held state, pointer and instants. BeginFrame
 * clears the edges; SetSpan resets both instants to the span's start and must come before the
 * presses and releases, whose instants are clamped into that span.
 */
#include "platform/input/Input.h"

#include <cmath>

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

void Input::SetSpan(double start, double end) {
    spanStart = start;
    spanEnd = end > start ? end : start;
    pressInstant = spanStart;
    releaseInstant = spanStart;
}

double Input::InSpan(double instant) const {
    // NaN and both infinities give the start. With a span of 2.0 to 2.5, 1.9 becomes 2.0 and 2.7
    // becomes 2.5.
    if (!std::isfinite(instant) || instant < spanStart) return spanStart;
    return instant > spanEnd ? spanEnd : instant;
}

void Input::PressBegan(double instant) {
    // The first press of the frame is the one that acts; later ones only repeat it.
    if (!anyPressBegan) pressInstant = InSpan(instant);
    anyPressBegan = true;
}

void Input::PressPrimary(glm::vec2 position) {
    PressPrimary(position, spanStart);
}

void Input::PressPrimary(glm::vec2 position, double instant) {
    pointer = position;
    pointerPresent = true;
    // A press while already held only moves the pointer: no new edge, and the first instant
    // stands.
    if (!primaryHeld) {
        primaryDown = true;
        PressBegan(instant);
    }
    primaryHeld = true;
}

void Input::PressOther(double instant) {
    PressBegan(instant);
}

void Input::MovePointer(glm::vec2 position) {
    pointer = position;
    pointerPresent = true;
}

void Input::ReleasePrimary(glm::vec2 position) {
    ReleasePrimary(position, spanStart);
}

void Input::ReleasePrimary(glm::vec2 position, double instant) {
    pointer = position;
    // Without a held press there is no release edge.
    if (primaryHeld) {
        primaryUp = true;
        releaseInstant = InSpan(instant);
    }
    primaryHeld = false;
}

}  // namespace to

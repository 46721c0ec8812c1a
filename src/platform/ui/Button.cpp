/*
 * Turns pointer calls into a Click, on the press or after the release as actOnPress says.
 */
#include "platform/ui/Button.h"

#include <utility>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace to {

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    onClick.Invoke();
    // Read after the listeners ran, so a message changed in onClick takes effect in this click.
    if (message.empty()) return;
    SceneObject* receiver = target ? target.Get() : &Object();
    receiver->SendMessage(message);
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!interactable) return;
    // The event system hands the press over at the instant it was made.
    early = GetScene().Now() < actsFrom;
    if (early) return;
    pressed = true;
    if (actOnPress) Click();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    // Reading the mark clears it, so an early press swallows one click.
    if (!actOnPress && !std::exchange(early, false)) Click();
}

void Button::OnDisable() {
    pressed = false;
    early = false;
    hovered = false;
}

}  // namespace to

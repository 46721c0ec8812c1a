/*
 * Turns pointer events into one action, run by the press when actOnPress is set and by the
 * completed click otherwise. The interactable and active tests sit in Click itself, so calls from
 * code obey them too.
 */
#include "platform/ui/Button.h"

#include "platform/scene/SceneObject.h"

namespace to {

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    onClick.Invoke();
    if (message.empty()) return;
    SceneObject* receiver = target ? target.Get() : &Object();
    receiver->SendMessage(message);
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!interactable) return;
    pressed = true;
    if (actOnPress) Click();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!actOnPress) Click();
}

void Button::OnDisable() {
    pressed = false;
    hovered = false;
}

}  // namespace to

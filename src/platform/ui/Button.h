// A control that acts when a press that began on it is released over it.
#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Event.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace to {

// A click fires onClick, then sends `message` to `target` (the button's own object when no
// target is set) for components that registered it with Component::On. The button needs an
// image (or a raycast label) on its object or below it to be hit.
class Button final : public Component, public PointerHandler {
    TO_COMPONENT(Button)
  public:
    bool interactable = true;
    std::string message;
    Ref<SceneObject> target;
    // Acts on the press instead of the click, for controls that must answer before a component
    // that reacts to any press in the same frame (the event system runs before OnFrame).
    bool actOnPress = false;
    // A press that begins before this scene instant does nothing, to its release: a control
    // that has just come up ignores a tap meant for what was there, to the instant.
    double actsFrom = -1e300;
    Event<void()> onClick;

    void Fields(FieldVisitor& f) override {
        f("interactable", interactable);
        f("message", message);
        f("target", target);
        f("actOnPress", actOnPress);
    }

    // Held down by a press that began on it.
    bool Pressed() const { return pressed; }
    bool Hovered() const { return hovered; }
    // What a click does, callable from code.
    void Click();

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override { hovered = true; }
    void OnPointerExit(const PointerEventData&) override { hovered = false; }
    void OnDisable() override;

  private:
    bool pressed = false;
    bool hovered = false;
    bool early = false;  // held by a press that began before actsFrom
};

}  // namespace to

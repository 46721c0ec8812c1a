// Sits on a preview of the skin list and turns a tap on it into a selection request: the event
// system calls it a click only when the press and the release were over the same preview, with
// no control over it and no drag between.
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerReceiver.h"

namespace to {

class CharacterSelectController;

class CharacterPicker final : public Component, public PointerReceiver {
    TO_COMPONENT(CharacterPicker)
  public:
    Ref<CharacterSelectController> csc;

    void OnStart() override;

    // For binding to a control.
    void CharacterClicked();

    void OnPointerEnter() override {}
    void OnPointerExit() override {}
    void OnPointerDown() override {}
    void OnPointerUp() override {}
    void OnPointerUpAsButton() override;
};

}  // namespace to

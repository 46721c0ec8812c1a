// Sits on a preview of the skin list and turns a tap on it (a press and a release over the same
// preview, not on a control) into a selection request.
#pragma once

#include "platform/physics/PointerReceiver.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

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

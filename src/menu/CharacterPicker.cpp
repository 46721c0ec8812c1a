/*
 * Passes the tapped object to the CharacterSelectController found on or above it at start; with
 * none found, taps do nothing.
 */
#include "menu/CharacterPicker.h"

#include "menu/CharacterSelectController.h"
#include "platform/scene/SceneObject.h"

namespace to {

void CharacterPicker::OnStart() {
    csc =
        Ref<CharacterSelectController>(Object().GetComponentInParent<CharacterSelectController>());
}

void CharacterPicker::CharacterClicked() {
    if (csc) csc->OnSelect(Object());
}

void CharacterPicker::OnPointerUpAsButton() {
    CharacterClicked();
}

}  // namespace to

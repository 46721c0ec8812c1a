#include "menu/CharacterPicker.h"

#include "menu/CharacterSelectController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

namespace to {

void CharacterPicker::OnStart() {
    csc =
        Ref<CharacterSelectController>(Object().GetComponentInParent<CharacterSelectController>());
}

void CharacterPicker::CharacterClicked() {
    if (csc) csc->OnSelect(Object());
}

void CharacterPicker::OnPointerUpAsButton() {
    // A control or window over the preview took the tap.
    const EventSystem* events = GetScene().Get<EventSystem>();
    if (events && events->IsPointerOverInterface()) return;
    CharacterClicked();
}

}  // namespace to

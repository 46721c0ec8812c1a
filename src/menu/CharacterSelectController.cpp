/*
 * Moves the list by drag and coasting, and turns a picker's tap into a skin request and a change
 * of highlight. Scroll runs each frame as a small state machine: DRAG while the menu drag lasts,
 * SLIDE after it, NONE once a press stops the coasting. OnSelect lets the selector decide first
 * and moves the highlight only if the skin was not refused. UpdateSkins also runs when the
 * component is enabled and when the selector finishes a delayed change.
 */
#include "menu/CharacterSelectController.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameTags.h"
#include "fx/CharacterLook.h"
#include "menu/CharacterPreview.h"
#include "menu/CharacterSelector.h"
#include "menu/MenuDrag.h"
#include "menu/MenuPageSwitch.h"
#include "platform/input/Input.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace to {

void CharacterSelectController::Fields(FieldVisitor& f) {
    f("drag", drag);
    f("characterListRect", characterListRect);
    f("page", page);
    f("selector", selector);
}

void CharacterSelectController::OnStart() {
    if (characterListRect) origo = characterListRect->GetTransform().LocalPosition();
    lastPosition = origo.y;
}

void CharacterSelectController::OnFrame() {
    Scroll();
    // Retried each frame until a preview wearing the current skin is found; from then on OnSelect
    // moves the highlight.
    if (!selected) HighlightCurrent();
}

void CharacterSelectController::Scroll() {
    if (!characterListRect) return;
    const float dt = GetScene().Clock().DeltaTime();
    const glm::vec3 at = characterListRect->GetTransform().LocalPosition();
    if (page && page->Page() == MenuPageSwitch::Pages::CHARACTER && drag && drag->Drag) {
        dragged = DragState::DRAG;
        // The position is measured from the resting point, not added up: a drag of 0.25 screen
        // heights puts the list 480 units above origo.
        const float y =
            setNewPostion(glm::vec3(at.x, origo.y + drag->DragVector.y * kDragScale, 0.0f)).y;
        // Taken from the clamped y, so pushing against an end of the range leaves no speed to
        // coast with.
        dragSpeed = y - lastPosition;
        dragSpeedDelta = dt;
        lastPosition = y;
        return;
    }
    if (dragged == DragState::DRAG) {
        dragged = DragState::SLIDE;
        // Coasting starts where the finger left the list, and in this same frame.
        origo = at;
    } else {
        // Any press stops the coasting.
        if (GetScene().Service<Input>().PrimaryHeld()) {
            dragged = DragState::NONE;
            return;
        }
    }
    if (dragged != DragState::SLIDE) return;
    dragSpeed *= kCoastKeep;
    // Dividing by the drag frame's time gives units a second: 40 units in 0.02 seconds decays to
    // 38, so 1900 a second.
    const float speed = dragSpeedDelta > 0.0f ? dragSpeed / dragSpeedDelta : 0.0f;
    // Storing the clamped result keeps origo inside the range, so the next drag starts from where
    // the list really is.
    origo = setNewPostion(glm::vec3(origo.x, origo.y + speed * dt, 0.0f));
}

void CharacterSelectController::HighlightCurrent() {
    const int32_t current = GameData::Skins().Current();
    looks.clear();
    Object().GetComponentsInChildren(looks, false);
    for (CharacterLook* look : looks) {
        if (look->skin != current) continue;
        if (auto* preview = look->Object().GetComponent<CharacterPreview>()) preview->Select();
        selected = Ref<SceneObject>(&look->Object());
    }
}

glm::vec3 CharacterSelectController::setNewPostion(glm::vec3 pos) {
    pos.y = std::clamp(pos.y, kLowest, kHighest);
    if (characterListRect) characterListRect->GetTransform().SetLocalPosition(pos);
    return pos;
}

void CharacterSelectController::OnSelect(SceneObject& c) {
    // The release that ends a drag of the list is no tap.
    if (dragged == DragState::DRAG || !selector) return;
    const CharacterLook* look = c.GetComponentInChildren<CharacterLook>(true);
    const int32_t skin = look ? look->skin : -1;
    const CharacterSelector::Selection r = selector->CharacterSelected(skin);
    // Only credit skins shake; a refused achievement skin has its requirement window opened by the
    // selector instead.
    if (r == CharacterSelector::Selection::Failure &&
        dynamic_cast<const Skin::Buy*>(&GameData::Skins().Data(skin)))
        if (auto* refused = c.GetComponentInChildren<CharacterPreview>(true)) refused->Refuse();
    // A refusal leaves the old highlight in place. A tap on the highlighted preview stops here
    // too, its request already handled above.
    if (r == CharacterSelector::Selection::Failure || selected.Get() == &c) return;
    if (selected)
        if (auto* before = selected->GetComponentInChildren<CharacterPreview>(true))
            before->UnSelect();
    selected = Ref<SceneObject>(&c);
    CharacterPreview* preview = c.GetComponentInChildren<CharacterPreview>(true);
    if (preview) preview->Select();
    // A skin unlocked just now is owned by this second request: it is worn at once.
    selector->CharacterSelected(skin);
    // Tests the first answer, because the second request finds the skin owned and no longer
    // reports a purchase.
    if (r == CharacterSelector::Selection::Purchase && preview) preview->Reveal();
}

void CharacterSelectController::UpdateSkins() {
    looks.clear();
    Object().GetComponentsInChildren(looks, false);
    SceneObject* menu = GetScene().FindWithTag(GameTags::MenuController);
    if (menu) menu->SendMessage("HideNewAchievement");
    for (CharacterLook* look : looks) look->UpdateSkin();
    // Reaches the CharacterBuy panels below, which rebuild their price or progress.
    Object().BroadcastMessage("BuyUpdate");
}

}  // namespace to

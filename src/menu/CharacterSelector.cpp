/*
 * Decides what a request for a skin leads to and carries it out on the shared skin data, the menu
 * character and the message panels. CharacterSelected tries to wear the skin, then checks whether
 * it can be had, and only then unlocks it. The refusal text and the change after a purchase finish
 * later, in routines this component keeps.
 */
#include "menu/CharacterSelector.h"

#include <string>

#include "data/GameData.h"
#include "fx/CharacterLook.h"
#include "menu/CharacterSelectController.h"
#include "menu/RequirementWindow.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace to {

void CharacterSelector::Fields(FieldVisitor& f) {
    f("player", player);
    f("reqWindow", reqWindow);
    f("refusal", refusal);
}

void CharacterSelector::OnStart() {
    HideRequirements();
    sounds.Bind(Object(), {SoundEffect::Refuse});
    if (refusal) refusal->Object().SetActive(false);
}

CharacterSelector::Selection CharacterSelector::CharacterSelected(int32_t i) {
    Skins& skins = GameData::Skins();
    const Skin& s = skins.Data(i);
    if (s.IsAchievement()) ShowRequirements(i);
    // Select doubles as the ownership test: it succeeds only for a skin that can be worn already.
    if (skins.Select(i)) {
        ChangePlayerSkin(i);
        return Selection::Success;
    }
    if (!s.IsAvailable()) {
        if (dynamic_cast<const Skin::Buy*>(&s)) Refuse(s.Price());
        return Selection::Failure;
    }
    skins.Unlock(i);
    // The window opened above for this skin now says it is had.
    if (s.IsAchievement()) ShowRequirements(i);
    Object().SendMessageUpwards("NewPurchase");
    // Finished routines are dropped here, before the new one joins, so the list doesn't grow with
    // each purchase.
    delayed.remove_if([](const Routine& r) { return r.Done(); });
    StartRoutine(delayed.emplace_back(ChangeSkinDelayed(i)));
    return Selection::Purchase;
}

void CharacterSelector::Refuse(int32_t price) {
    sounds.Play(SoundEffect::Refuse);
    if (!refusal) return;
    // With a price of 100 and 99 credits, missing is 1 and the singular text is used.
    const int32_t missing = price - GameData::Statistics().Credits();
    refusal->SetText(std::to_string(missing) +
                     (missing == 1 ? " MORE COIN NEEDED" : " MORE COINS NEEDED"));
    refusal->Object().SetActive(true);
    // A single slot, unlike the delayed list: a new refusal replaces the wait of the one before.
    refusalShown = HideRefusalLater();
    StartRoutine(refusalShown);
}

Routine CharacterSelector::HideRefusalLater() {
    co_await WaitSeconds{kRefusalSeconds};
    if (refusal) refusal->Object().SetActive(false);
}

void CharacterSelector::ShowRequirements(int32_t i) {
    if (!reqWindow) return;
    reqWindow->SetActive(true);
    if (auto* window = reqWindow->GetComponent<RequirementWindow>()) window->SetContent(i);
}

void CharacterSelector::HideRequirements() {
    if (reqWindow) reqWindow->SetActive(false);
}

void CharacterSelector::ChangePlayerSkin(int32_t i) {
    // Done even without a menu character, so the choice is recorded either way.
    GameData::Skins().Select(i);
    if (!player) return;
    player->skin = i;
    player->UpdateSkin();
}

Routine CharacterSelector::ChangeSkinDelayed(int32_t skin) {
    co_await WaitSeconds{kChangeDelay};
    // The previews and price panels are refreshed after the change, so they show the new state 0.4
    // seconds after the purchase.
    ChangePlayerSkin(skin);
    if (auto* controller = Object().GetComponent<CharacterSelectController>())
        controller->UpdateSkins();
}

}  // namespace to

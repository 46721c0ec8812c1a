/*
 * At the start and on each "BuyUpdate" message, reads the skin number from the look under this
 * object and shows the state of that skin: owned, to be earned or to be bought. Every path sets
 * both panels, so a refresh also clears what an earlier state had shown.
 */
#include "menu/CharacterBuy.h"

#include <string>

#include "data/GameData.h"
#include "fx/CharacterLook.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace to {

namespace {

void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void CharacterBuy::Fields(FieldVisitor& f) {
    f("pricePanel", pricePanel);
    f("achPanel", achPanel);
    f("buyColor", buyColor);
    f("challengeColor", challengeColor);
    f("achievedColor", achievedColor);
    f("achievementFill", achievementFill);
    f("price", price);
}

void CharacterBuy::OnCreate() {
    On("BuyUpdate", [this] { BuyUpdate(); });
}

void CharacterBuy::BuyUpdate() {
    // Without a look the skin number keeps its last value, 0 at first.
    if (const auto* look = Object().GetComponentInChildren<CharacterLook>(true)) skin = look->skin;
    Skins& skins = GameData::Skins();
    const Skin& entry = skins.Data(skin);
    // Set before the owned check returns, so the background tells the kind of skin even after it
    // is unlocked.
    if (auto* background = Object().GetComponent<Image>())
        background->SetColor(entry.IsAchievement() ? challengeColor : buyColor);
    if (skins.Unlocked(skin)) {
        Show(pricePanel, false);
        Show(achPanel, false);
        return;
    }
    Show(pricePanel, true);
    if (entry.IsAchievement()) {
        Show(pricePanel, false);
        Show(achPanel, true);
        const Achievement& achievement = GameData::Achievements().Data(entry.Achievement());
        if (achPanel)
            if (auto* bar = achPanel->GetComponentInChildren<Slider>(true))
                bar->SetValue(achievement.Progress());
        // Reached only while the skin is locked, so this colour marks an achievement that is
        // complete but whose skin is not unlocked yet.
        if (achievement.Progress() >= 1.0f && achievementFill)
            achievementFill->SetColor(achievedColor);
        return;
    }
    Show(achPanel, false);
    if (price) price->SetText(std::to_string(entry.Price()));
}

}  // namespace to

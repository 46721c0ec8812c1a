#include "menu/RequirementWindow.h"

#include "data/GameData.h"
#include "menu/CharacterSelectController.h"
#include "platform/input/Input.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace to {

void RequirementWindow::Fields(FieldVisitor& f) {
    f("progress", progress);
    f("title", title);
}

void RequirementWindow::OnCreate() {
    On("Unlock", [this] { Unlock(); });
}

void RequirementWindow::OnEnable() {
    shownInFrame = GetScene().FrameNumber();
    pressedSinceShown = false;
}

void RequirementWindow::OnFrame() {
    // Closed on the release, in the frame after the world and the interface have both seen it
    // with the window up: a press and a release within the frame that opened it (an instant
    // click on the preview) leave it up.
    const Input& input = GetScene().Service<Input>();
    if (input.PrimaryDown() && GetScene().FrameNumber() != shownInFrame) pressedSinceShown = true;
    if (pressedSinceShown && !input.PrimaryHeld()) Object().SetActive(false);
}

void RequirementWindow::SetContent(int32_t i) {
    skin = i;
    if (title) title->SetText(GameData::Skins().Unlocked(i) ? "UNLOCKED!" : "TO UNLOCK");
    const Skin& entry = GameData::Skins().Data(i);
    if (dynamic_cast<const Skin::Buy*>(&entry)) return;
    if (dynamic_cast<const Skin::Ach*>(&entry))
        ShowAchievement();
    else
        ShowError();
}

void RequirementWindow::ShowAchievement() {
    const Skin& entry = GameData::Skins().Data(skin);
    if (progress) progress->SetText(GameData::Achievements().Data(entry.Achievement()).Desc());
}

void RequirementWindow::ShowError() {
    if (progress) progress->SetText("error");
}

void RequirementWindow::Unlock() {
    Skins& skins = GameData::Skins();
    // The test for -1 comes first, so Data is not asked for a skin before SetContent has stored
    // one.
    if (skin == -1 || !skins.Data(skin).IsAvailable()) return;
    skins.Unlock(skin);
    skins.Select(skin);
    if (auto* controller = Object().GetComponentInParent<CharacterSelectController>())
        controller->UpdateSkins();
    Object().SetActive(false);
}

}  // namespace to

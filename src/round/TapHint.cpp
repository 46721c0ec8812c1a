#include "round/TapHint.h"

#include <cmath>
#include <numbers>

#include "data/GameData.h"
#include "data/SettingsStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "play/Character.h"
#include "round/Game.h"

namespace to {

void TapHint::Fields(FieldVisitor& f) {
    f("game", game);
    f("label", label);
}

void TapHint::OnCreate() {
    done = SettingsStore::Read(GameData::Store(), Setting::LandedOnce) != 0;
    SetShown(false);
}

bool TapHint::Showing() const {
    return label && label->Enabled() && label->Object().ActiveInHierarchy();
}

void TapHint::SetShown(bool on) {
    if (label) label->SetEnabled(on);
}

void TapHint::OnFrame() {
    if (done || !game) return;
    if (game->StackSize() > 0) {
        // Made durable with the round's statistics when it closes.
        done = true;
        SettingsStore::Write(GameData::Store(), Setting::LandedOnce, 1);
        SetShown(false);
        return;
    }
    const bool inPlay = game->CurrentGameState() == Game::GameState::game && !game->PlayHeld();
    const bool shown = inPlay && LandingInReach();
    SetShown(shown);
    if (!shown || !label) return;
    const double phase = GetScene().Clock().RealTimeSinceStart() * kPulseRate;
    const float pulse = static_cast<float>(std::sin(phase * 2.0 * std::numbers::pi));
    label->Object().GetTransform().SetLocalScale(glm::vec3(1.0f + kPulseDepth * pulse));
}

bool TapHint::LandingInReach() {
    if (!predictor.Read(GetScene())) return false;
    const Character* character = game->player ? game->player->GetComponent<Character>() : nullptr;
    if (!character || character->dead) return false;
    // The jump under way decides already, and a tap in it would be ignored.
    if (predictor.Character().jumping) return false;
    // Taps tried a frame of 60 a second apart, up to the lead: the prompt's timing does not
    // hang on the frame rate.
    constexpr double kTry = 1.0 / 60.0;
    predictor.SetStride(8);
    const double now = predictor.Now();
    for (double at = now; at <= now + kLeadSeconds; at += kTry) {
        const LandingPredictor::Result r =
            predictor.Predict(at, at + predictor.JumpLength() + 2.0 * kTry);
        if (r.outcome == LandingPredictor::Outcome::Land) return true;
        // Standing still until then, a knock comes first: no tap that late helps.
        if (r.outcome == LandingPredictor::Outcome::Hit && r.at < at) return false;
    }
    return false;
}

}  // namespace to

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
    done = GameData::Settings().IsOn(Setting::LandedOnce);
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
        GameData::Settings().Write(Setting::LandedOnce, 1);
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
    // The prompt drawn now is answered by a tap in the next frame: it says "tap" exactly when
    // that tap lands, never a moment early and never while it fails. The predictor stands at
    // the end of this frame, where the next one begins; the boxes are functions of time, so
    // that they come after the prompt in the frame changes nothing.
    const double next = predictor.Now();
    const LandingPredictor::Result r = predictor.Predict(
        next, next + predictor.JumpLength() + 3.0 * GetScene().Clock().DeltaTime());
    return r.outcome == LandingPredictor::Outcome::Land;
}

}  // namespace to

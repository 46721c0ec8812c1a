/*
 * Each frame advances the pop's clock, scales the label by the zoom curve and then, given a Game,
 * refreshes text and alpha. Show rewinds that clock and clears the knock.
 */
#include "fx/ComboTracker.h"

#include <string>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "play/Character.h"
#include "round/Game.h"

namespace to {

void ComboTracker::Fields(FieldVisitor& f) {
    f("zoom", zoom);
    f("opacity", opacity);
    f("game", game);
}

void ComboTracker::OnStart() {
    label = Object().GetComponent<Text>();
}

void ComboTracker::OnFrame() {
    t += GetScene().Clock().DeltaTime();
    GetTransform().SetLocalScale(glm::vec3(zoom.Evaluate(t)));
    // Without the round controller there is no combo to show; the pop still runs.
    const Game* g = game.Get();
    if (!g) return;
    const int combo = g->CurrentCombo();
    const Character* hero = g->player ? g->player->GetComponent<Character>() : nullptr;
    // Latched rather than copied from the character, so one that is alive again does not bring the
    // label back before the next Show.
    if (hero && hero->dead) knocked = true;
    if (Text* text = label.Get()) {
        text->SetColor(Color{1.0f, 1.0f, 1.0f, combo > 1 && !knocked ? 1.0f : 0.0f});
        text->SetText("COMBO " + std::to_string(combo));
    }
}

}  // namespace to

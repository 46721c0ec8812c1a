#include "fx/PointTracker.h"

#include <string>

#include "data/GameData.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "round/Game.h"

namespace to {

void PointTracker::Fields(FieldVisitor& f) {
    f("game", game);
    f("highScoreParticle", highScoreParticle);
}

void PointTracker::OnCreate() {
    sounds.Bind(Object(), {SoundEffect::HighScore});
    label = Object().GetComponent<Text>();
    SetParticles(false);
}

void PointTracker::OnEnable() {
    // Hiding and showing the score keeps a running celebration going.
    if (highScoreAchieved) SetParticles(true);
}

void PointTracker::OnDisable() {
    SetParticles(false);
}

void PointTracker::OnFrame() {
    const Game* g = game.Get();
    if (highScoreAchieved || !g) return;
    const int score = g->RoundScore();
    // The stored high score is the best of earlier rounds: it only moves when a round ends.
    if (score > GameData::Statistics().HighScore()) {
        TriggerCelebration();
        if (Text* text = label.Get()) text->SetText("");
    } else if (Text* text = label.Get()) {
        text->SetText(std::to_string(score));
    }
}

void PointTracker::TriggerCelebration() {
    sounds.Play(SoundEffect::HighScore);
    highScoreAchieved = true;
    SetParticles(true);
}

void PointTracker::SetParticles(bool playing) {
    // A scene without the celebration object celebrates with the sound alone.
    SceneObject* holder = highScoreParticle.Get();
    if (!holder) return;
    std::vector<ParticleEffect*> effects;
    holder->GetComponentsInChildren<ParticleEffect>(effects, true);
    for (ParticleEffect* e : effects) playing ? e->Play() : e->Stop();
}

}  // namespace to

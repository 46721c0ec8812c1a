// The running score of a round, and the celebration (a sound and particles) the moment it
// passes the best score of earlier rounds. From then on the label stays empty: the menu's
// high-score display carries the score for the rest of the round.
#pragma once

#include <vector>

#include "audio/EffectPlayer.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class Game;
class Text;

class PointTracker final : public Component {
    TO_COMPONENT(PointTracker)
  public:
    Ref<Game> game;                  // source of the round's score
    bool highScoreAchieved = false;  // celebrated in this scene's life
    // Holds the celebration's particle effects, on it and below it.
    Ref<SceneObject> highScoreParticle;
    EffectPlayer sounds;  // the celebration's, on the same object

    void Fields(FieldVisitor& f) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    // Drops the particle link, so the disable that follows during shutdown touches nothing.
    void OnQuit() override { highScoreParticle.Reset(); }

  private:
    void TriggerCelebration();
    void SetParticles(bool playing);

    Ref<Text> label;
};

}  // namespace to

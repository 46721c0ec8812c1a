// The first-run prompt: until the player's first landing ever, "TAP!" pulses exactly while a tap
// would land the character on the coming box. It only shows: the boxes keep their timing. The
// first landing is kept in the settings store, so the prompt never comes back.
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"
#include "play/LandingPredictor.h"

namespace to {

class Game;
class Text;

class TapHint final : public Component {
    TO_COMPONENT(TapHint)
  public:
    // Pulses a second, and how far the prompt grows and shrinks in each.
    static constexpr float kPulseRate = 3.0f;
    static constexpr float kPulseDepth = 0.12f;

    Ref<Game> game;
    Ref<Text> label;

    void Fields(FieldVisitor& f) override;

    void OnCreate() override;
    void OnFrame() override;

    // The player has landed once: the prompt is over for good.
    bool Done() const { return done; }
    bool Showing() const;
    // Instants played forward so far to decide when to show: the prompt's work.
    int64_t LookedAhead() const { return predictor.Steps(); }

  private:
    bool LandingInReach();
    void SetShown(bool on);

    bool done = false;
    LandingPredictor predictor;
};

}  // namespace to

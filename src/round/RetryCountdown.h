// The 3-2-1-GO shown before play resumes after a continue or a pause; it calls back at "GO".
#pragma once

#include <functional>

#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace to {

class RetryCountdown final : public Component {
    TO_COMPONENT(RetryCountdown)
  public:
    // Which time the countdown runs on: the game's (it stands still while the game is paused)
    // or the real one (it counts a paused game back in).
    enum class Timebase { Game, Real };

    // The label that shows the numbers and "GO".
    Ref<Text> countdown;
    // Uniform scale and alpha of the label over t, read for t in [0, 1].
    Curve zoom;
    Curve opacity;
    // Animation time of the number shown: 0 when it is put up, 1 or more shows nothing.
    float t = 1.0f;

    void Fields(FieldVisitor& f) override {
        f("countdown", countdown);
        f("zoom", zoom);
        f("opacity", opacity);
    }

    // Shows 3, 2 and 1 for 0.45 s each, then runs callback and shows "GO". A countdown already
    // running is dropped, its callback with it.
    void StartCountdown(std::function<void()> callback, Timebase base = Timebase::Game);
    // Stops a running countdown and hides the label; gives back the callback it had not run
    // yet (empty when there was none), so that whoever stopped it can still run it later.
    std::function<void()> Cancel();
    bool Counting() const { return routine.Valid() && !routine.Done(); }

    void OnFrame() override;

  private:
    Routine ContinueCountdown();

    Routine routine;
    std::function<void()> pending;
    Timebase timebase = Timebase::Game;
};

}  // namespace to

// The one entry point through which the stack starts the feedback of a landing: the combo pop
// and the floating points.
#pragma once

#include "fx/ComboTracker.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class ScoreAddTracker;

class ScoreEffects final : public Component {
    TO_COMPONENT(ScoreEffects)
  public:
    Ref<ComboTracker> comboTracker;
    Ref<ScoreAddTracker> scoreAddTracker;

    void Fields(FieldVisitor& f) override;

    // Once per landed box; points is what the landing earned (1 to 5). Either link may be left
    // unset in a scene that shows only one of the two labels.
    void Show(ComboTracker::Success s, int points);
};

}  // namespace to

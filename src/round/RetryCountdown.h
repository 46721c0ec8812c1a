// The 3-2-1-GO shown before play resumes after a continue; it calls back at "GO".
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

    // Shows 3, 2 and 1 for 0.45 s each, then runs callback and shows "GO".
    void StartCountdown(std::function<void()> callback);

    void OnFrame() override;

  private:
    Routine ContinueCountdown(std::function<void()> callback);

    Routine routine;
};

}  // namespace to

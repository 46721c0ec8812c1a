// A pop-in for interface elements: every time the element is shown it grows from nothing,
// overshoots a little and settles at full size in about a third of a second.
#pragma once

#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class UIScale final : public Component {
    TO_COMPONENT(UIScale)
  public:
    // Uniform scale over seconds since shown. The pop's own keys are added on creation; keys a
    // scene gives stay as well.
    Curve curve;
    float time = 0.0f;  // seconds since the element was last enabled

    void Fields(FieldVisitor& f) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace to

// A square sprite that grows steadily and fades by its curve for as long as it lives; whoever
// creates it removes it.
#pragma once

#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class SpriteRenderer;

class SquareSizer final : public Component {
    TO_COMPONENT(SquareSizer)
  public:
    // Side length in the sprite's local units: kStartSize, plus kGrowth per second.
    static constexpr float kStartSize = 50.0f;
    static constexpr float kGrowth = 300.0f;

    Ref<SpriteRenderer> sprite;  // the one on the same object
    float time = 0.0f;           // seconds since the first frame
    Curve alphaCurve;            // alpha over time

    void Fields(FieldVisitor& f) override;
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace to

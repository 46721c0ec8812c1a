// A bar showing a value between a minimum and a maximum through its fill.
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace to {

// Display only: the game sets the value. The fill follows the normalised value: a fill rect gets
// anchors from the left edge to the value, a fill image gets its fill amount.
class Slider final : public Component {
    TO_COMPONENT(Slider)
  public:
    void Fields(FieldVisitor& f) override {
        f("minValue", minValue);
        f("maxValue", maxValue);
        f("value", value);
        f("fillRect", fillRect);
        f("fillImage", fillImage);
    }
    void OnCreate() override;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    float Value() const { return value; }
    // (value - min) / (max - min), 0 when the range is empty.
    float NormalizedValue() const;
    // Each setter clamps the value into the range (a maximum below the minimum is raised to it).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);
    void SetNormalizedValue(float n);

    Ref<RectTransform> fillRect;
    Ref<Image> fillImage;

  private:
    void Apply();

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
};

}  // namespace to

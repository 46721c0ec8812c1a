#include "platform/ui/Slider.h"

#include <algorithm>

namespace to {

void Slider::OnCreate() {
    // A scene file may give the three numbers in any relation; settle them once here.
    maxValue = std::max(maxValue, minValue);
    value = std::clamp(value, minValue, maxValue);
    Apply();
}

float Slider::NormalizedValue() const {
    float range = maxValue - minValue;
    return range > 0.0f ? (value - minValue) / range : 0.0f;
}

void Slider::SetMinValue(float v) {
    minValue = v;
    maxValue = std::max(maxValue, minValue);
    SetValue(value);
}

void Slider::SetMaxValue(float v) {
    maxValue = std::max(v, minValue);
    SetValue(value);
}

void Slider::SetValue(float v) {
    value = std::clamp(v, minValue, maxValue);
    Apply();
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + std::clamp(n, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::Apply() {
    float n = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // The fill spans its parent from the left edge to the value; its size delta stays the
        // scene's margin.
        fill->SetAnchors({0.0f, fill->AnchorMin().y}, {n, fill->AnchorMax().y});
    }
    if (Image* image = fillImage.Get()) image->SetFillAmount(n);
}

}  // namespace to

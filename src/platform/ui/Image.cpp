/*
 * Keeps the drawing settings of an interface image and its named material colours. OnCreate feeds
 * the two parallel lists visited by Fields through SetMaterialColor, which builds the list that
 * MaterialColor searches.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace to {

void Image::Fields(FieldVisitor& f) {
    f("color", color);
    f("texture", texture);
    f("material", material);
    f("fillAmount", fillAmount);
    f("raycastTarget", raycastTarget);
    f("backdrop", backdrop);
    f("preserveAspect", preserveAspect);
    f("materialColorNames", materialColorNames);
    f("materialColors", materialColorValues);
}

void Image::OnCreate() {
    if (materialColorNames.size() != materialColorValues.size())
        LogError(
            "Image on '%s': %zu material colour names but %zu colours; the extra ones are "
            "ignored",
            Object().Name().c_str(), materialColorNames.size(), materialColorValues.size());
    size_t n = std::min(materialColorNames.size(), materialColorValues.size());
    // A name listed twice keeps its last colour, since the later call overwrites the earlier one.
    for (size_t i = 0; i < n; ++i) SetMaterialColor(materialColorNames[i], materialColorValues[i]);
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

float Image::FillAmount() const {
    // Clamped again because fillAmount is public and also handed to the field visitor, so a value
    // can bypass SetFillAmount.
    return std::clamp(fillAmount, 0.0f, 1.0f);
}

void Image::SetMaterialColor(std::string_view name, const Color& value) {
    ++materialVersion;
    for (NamedColor& c : materialColors)
        if (c.name == name) {
            c.value = value;
            return;
        }
    // Growing the vector can move its entries, so a pointer returned earlier by MaterialColor must
    // not be kept across this call.
    materialColors.push_back({std::string(name), value});
}

const Color* Image::MaterialColor(std::string_view name) const {
    for (const NamedColor& c : materialColors)
        if (c.name == name) return &c.value;
    return nullptr;
}

RectTransform* Image::Rect() const {
    return Object().GetComponent<RectTransform>();
}

}  // namespace to

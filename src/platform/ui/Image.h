// A coloured, optionally textured rectangle with a horizontal fill and named material colours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class RectTransform;

class Image final : public Component {
    TO_COMPONENT(Image)
  public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Resource path of the texture ("Textures/ring"); empty draws the plain colour.
    std::string texture;
    // Name of the material the renderer draws with ("BackgroundGradient"); empty is the plain
    // interface material.
    std::string material;
    // The part drawn from the left edge, 0 (nothing) to 1 (all); clamped on use.
    float fillAmount = 1.0f;
    bool raycastTarget = true;
    // A surface behind the controls, there to catch presses and drags (a drag area): the pointer
    // over it alone does not count as over the interface, so the world beneath stays touchable.
    bool backdrop = false;
    // Shrinks the drawn texture to keep its aspect inside the rectangle.
    bool preserveAspect = false;

    void Fields(FieldVisitor& f) override;
    void OnCreate() override;

    void SetColor(const Color& c) { color = c; }
    void SetFillAmount(float amount);
    float FillAmount() const;  // clamped to [0, 1]

    // Colour properties of this image's own material instance ("_Color1", "_Color2"). Setting one
    // never allocates once the name exists.
    struct NamedColor {
        std::string name;
        Color value;
    };
    void SetMaterialColor(std::string_view name, const Color& value);
    // The colour set under that name, or null.
    const Color* MaterialColor(std::string_view name) const;
    const std::vector<NamedColor>& MaterialColors() const { return materialColors; }
    // Bumped by every SetMaterialColor, so the renderer updates its material instance only then.
    unsigned MaterialVersion() const { return materialVersion; }

    RectTransform* Rect() const;

  private:
    std::vector<NamedColor> materialColors;
    // Scene files give the material colours as two parallel lists.
    std::vector<std::string> materialColorNames;
    std::vector<Color> materialColorValues;
    unsigned materialVersion = 1;
};

}  // namespace to

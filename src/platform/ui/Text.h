// A text label: the string, font, size, alignment and colour the renderer draws in the
// element's rectangle. Hidden with SetEnabled(false).
#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/ui/TextAlignment.h"

namespace to {

class RectTransform;

class Text final : public Component {
    TO_COMPONENT(Text)
  public:
    std::string text;
    // Resource path of the font without extension, as the renderer resolves it.
    std::string font = "Fonts/DejaVuSans-Bold";
    float fontSize = 60.0f;  // line height in canvas units
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Labels do not catch the pointer unless asked: a caption over a button leaves the hit to
    // the button's image.
    bool raycastTarget = false;
    // A ring of `outlineWidth` canvas units round every glyph, drawn under it in `outline`
    // (its alpha scaled by the label's), so a light label stays readable on a light
    // background. No ring while either is zero; none wider than a sixth of `fontSize`.
    Color outline{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;

    void Fields(FieldVisitor& f) override {
        f("text", text);
        f("font", font);
        f("fontSize", fontSize);
        f.Enum("alignment", alignment, kTextAlignmentNames);
        f("color", color);
        f("raycastTarget", raycastTarget);
        f("outline", outline);
        f("outlineWidth", outlineWidth);
    }

    bool ResetForReuse() override {
        *this = NewComponent<Text>();
        return true;
    }

    void SetText(std::string t) { text = std::move(t); }
    const std::string& GetText() const { return text; }
    void SetColor(const Color& c) { color = c; }

    // The element's rectangle on the same object, or null when the label has none.
    RectTransform* Rect() const;
    // A rough width of the text on one line, in canvas units, from an average glyph advance;
    // the renderer's metrics are the exact ones.
    float PreferredWidth() const;
};

}  // namespace to

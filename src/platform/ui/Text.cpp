#include "platform/ui/Text.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace to {

namespace {

// Average advance of a bold sans glyph as a fraction of the font size.
constexpr float kAverageAdvance = 0.6f;

}  // namespace

RectTransform* Text::Rect() const {
    return Object().GetComponent<RectTransform>();
}

float Text::PreferredWidth() const {
    size_t glyphs = 0;
    // Count code points, not bytes, so that accented letters count once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++glyphs;
    return static_cast<float>(glyphs) * fontSize * kAverageAdvance;
}

}  // namespace to

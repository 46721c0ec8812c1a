// Text as the renderer draws it: the fonts, the layout of a label's lines in its rectangle and
// the outline ring, as well as the plain text of device overlays. Each glyph is one quad through
// the frame's QuadBatch from the distance atlas, and its ring one more (the same glyph grown), so
// a ringed label is drawn straight into the frame like any other, in the same draw.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/render/FontCache.h"

namespace to {

class QuadBatch;
class Scene;
class Text;

class TextDrawer {
  public:
    TextDrawer(std::string assetRoot, QuadBatch& batch);

    // Loads the font sizes the scene's active screen labels show at on a screen of `drawable`
    // pixels, so that its first frame loads nothing.
    void Prepare(const Scene& scene, glm::ivec2 drawable);
    // Draws a label whose canvas shows `pixelsPerUnit` screen pixels a canvas unit, through the
    // batch's current transform.
    void Draw(const Text& label, float pixelsPerUnit);
    // One line of overlay text centred on `center`, in the batch's pixels (origin top left).
    void Overlay(std::string_view text, glm::vec2 center, float pixelHeight, const Color& color);

    FontCache& Fonts() { return fonts; }

  private:
    // Where a label's glyphs go, in its own units, and the font they come from.
    struct Layout {
        const Text* label = nullptr;
        const FontCache::Entry* entry = nullptr;
        const glm::mat4* world = nullptr;  // the label's units into the world
        float k = 1.0f;                    // label units per atlas pixel
        float pixelsPerUnit = 1.0f;        // screen pixels per label unit
        glm::vec2 lo{0.0f};                // the rectangle's lower left corner
        glm::vec2 size{0.0f};
        int lines = 1;
        float top = 0.0f;  // the first line's top
        float hFraction = 0.0f, vFraction = 0.0f;
        bool ringed = false;
        Color ring;  // the outline's colour, faded with the label
    };
    bool LayOut(const Text& label, float pixelsPerUnit, Layout& layout);
    // Hands every glyph's quad, in the label's units, to `emit`.
    template <typename Emit>
    void ForEachGlyph(const Layout& layout, Emit&& emit) const;
    // The rings of every glyph, then the glyphs over them.
    void DrawGlyphs(const Layout& layout);

    FontCache fonts;
    QuadBatch& batch;
};

}  // namespace to

// Text as the renderer draws it: the fonts, the layout of a label's lines in its rectangle, the
// outline ring, and the kept pictures of outlined screen labels (see LabelCache), as well as the
// plain text of device overlays. Each glyph is one quad through the frame's QuadBatch from the
// distance atlas, and its ring one more (the same glyph grown).
#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/render/FontCache.h"
#include "platform/render/LabelCache.h"

namespace to {

class QuadBatch;
class Scene;
class Text;

class TextDrawer {
  public:
    // The frame being drawn, to return to after a label's picture is drawn into its own texture.
    struct Frame {
        GLuint framebuffer = 0;
        glm::ivec4 viewport{0};  // the box in the frame, as glViewport takes it
        glm::ivec2 box{0};       // the box's size in pixels
        bool scissored = false;  // a clipping window is in force
    };

    TextDrawer(std::string assetRoot, QuadBatch& batch);

    // Loads the font sizes the scene's active screen labels show at on a screen of `drawable`
    // pixels, so that its first frame loads nothing.
    void Prepare(const Scene& scene, glm::ivec2 drawable);
    // Draws a label whose canvas shows `pixelsPerUnit` screen pixels a canvas unit, through the
    // batch's current transform `viewProjection`. An outlined label on the screen (`onScreen`)
    // is drawn from its kept picture, and leaves the batch in `viewProjection` again.
    void Draw(const Text& label, const glm::mat4& viewProjection, float pixelsPerUnit,
              bool onScreen, const Frame& frame);
    // One line of overlay text centred on `center`, in the batch's pixels (origin top left).
    void Overlay(std::string_view text, glm::vec2 center, float pixelHeight, const Color& color);
    // Called once a frame is drawn: forgets the pictures of labels gone for a while.
    void EndFrame();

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
        Color ring;              // the outline's colour, faded with the label
        float ringWidth = 0.0f;  // atlas pixels
    };
    bool LayOut(const Text& label, float pixelsPerUnit, Layout& layout);
    // Hands every glyph's quad, in the label's units, to `emit`.
    template <typename Emit>
    void ForEachGlyph(const Layout& layout, Emit&& emit) const;
    // Atlas pixels a glyph's quad is cut by on each side, for quads grown by `grow`.
    float Inset(const Layout& layout, float grow) const;
    // The rings of every glyph, then the glyphs over them.
    void DrawGlyphs(const Layout& layout);

    LabelCache::Key PictureKey(const Layout& layout, const glm::mat4& toClip, glm::vec2 box) const;
    // The box's pixels (rows from the bottom) a label's quads can touch; false when none.
    bool PictureRect(const Layout& layout, const glm::mat4& toClip, glm::vec2 box,
                     glm::ivec4& px) const;
    void DrawPicture(LabelCache::Entry& kept, const Layout& layout, const glm::ivec4& px,
                     const glm::mat4& viewProjection, const Frame& frame);
    void Composite(const LabelCache::Entry& kept, glm::vec2 box, const glm::mat4& viewProjection);

    FontCache fonts;
    QuadBatch& batch;
    LabelCache pictures;
    int64_t frameNumber = 0;
};

}  // namespace to

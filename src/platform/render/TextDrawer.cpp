#include "platform/render/TextDrawer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/render/QuadBatch.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace to {
namespace {

constexpr const char* kOverlayFont = "Fonts/DejaVuSans-Bold";

}  // namespace

TextDrawer::TextDrawer(std::string assetRoot, QuadBatch& b)
    : fonts(std::move(assetRoot)), batch(b) {}

void TextDrawer::Prepare(const Scene& s, glm::ivec2 drawable) {
    // Screen text is baked for its canvas's scale, which follows the screen's height.
    std::vector<Text*> labels;
    s.FindComponents(labels);
    for (const Text* t : labels) {
        const Canvas* canvas = Canvas::Of(t->Object());
        // As Draw skips them: nothing to show, nothing to load.
        if (!canvas || !canvas->Enabled() || canvas->InWorld() || t->text.empty() ||
            t->color.a <= 0.0f || t->fontSize <= 0.0f || drawable.y <= 0)
            continue;
        fonts.Get(t->font, FontCache::BakeSize(t->fontSize * canvas->ScaleFactor()));
    }
}

void TextDrawer::EndFrame() {
    pictures.Trim(++frameNumber);
}

bool TextDrawer::LayOut(const Text& label, float pixelsPerUnit, Layout& out) {
    if (label.text.empty() || label.color.a <= 0.0f || label.fontSize <= 0.0f) return false;
    const RectTransform* rt = label.Rect();
    if (!rt) return false;
    // Glyphs are baked near the size they show at.
    const int bake = FontCache::BakeSize(label.fontSize * pixelsPerUnit);
    const FontCache::Entry* entry = fonts.Get(label.font, bake);
    if (!entry) return false;
    const UiRect& rect = rt->Rect();
    out.label = &label;
    out.entry = entry;
    out.world = &label.GetTransform().LocalToWorld();
    out.k = label.fontSize / float(bake);
    out.pixelsPerUnit = pixelsPerUnit;
    out.lo = rect.Min() - rt->PivotPosition();
    out.size = {rect.width, rect.height};
    out.lines = 1;
    for (char ch : label.text) out.lines += ch == '\n';
    const float block = float(out.lines) * label.fontSize;
    out.vFraction = VerticalFraction(label.alignment);
    out.hFraction = HorizontalFraction(label.alignment);
    out.top = out.lo.y + block + (rect.height - block) * out.vFraction;
    out.ringed = label.outline.a > 0.0f && label.outlineWidth > 0.0f;
    out.ring = label.outline;
    out.ring.a *= label.color.a;
    // No wider than the distances the atlas holds leave room for.
    out.ringWidth = out.ringed
                        ? std::min(label.outlineWidth / out.k, entry->font->DistanceRange() * 0.5f)
                        : 0.0f;
    return true;
}

template <typename Emit>
void TextDrawer::ForEachGlyph(const Layout& layout, Emit&& emit) const {
    const Font& font = *layout.entry->font;
    const std::string_view text = layout.label->text;
    const float k = layout.k, lineHeight = layout.label->fontSize;
    size_t i = 0;
    for (int line = 0; line < layout.lines; ++line) {
        const std::string_view rest = text.substr(i);
        float pen = layout.lo.x + (layout.size.x - font.LineWidth(rest) * k) * layout.hFraction;
        const float baseline = layout.top - float(line) * lineHeight - font.Ascent() * k;
        while (i < text.size()) {
            const uint32_t c = Font::NextCodepoint(text, i);
            if (c == '\n') break;
            const Font::Glyph& g = font.Get(c);
            if (g.x1 > g.x0)
                emit(glm::vec2(pen + g.x0 * k, baseline - g.y0 * k),
                     glm::vec2(pen + g.x1 * k, baseline - g.y1 * k), g);
            pen += g.advance * k;
        }
    }
}

float TextDrawer::Inset(const Layout& layout, float grow) const {
    // A glyph's rectangle reaches as far beyond its ink as the widest ring could; its quad is
    // cut to what it grows by and the edge's smoothing, with a screen pixel to spare for a label
    // its own transform shrinks. Plain text then fills little more than its ink.
    const float atlasPerPixel = 1.0f / std::max(layout.pixelsPerUnit * layout.k, 1e-6f);
    const float reach = layout.entry->font->DistanceRange() * 0.5f;
    return std::max(reach - grow - 1.5f * atlasPerPixel, 0.0f);
}

void TextDrawer::DrawGlyphs(const Layout& layout) {
    const glm::mat4& world = *layout.world;
    auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    const Font& font = *layout.entry->font;
    const float side = float(font.AtlasSize());
    const auto layer = [&](const Color& color, float grow) {
        const float inset = Inset(layout, grow);
        const glm::vec2 shrink(inset * layout.k, -inset * layout.k), uvShrink(inset / side);
        ForEachGlyph(layout, [&](glm::vec2 p0, glm::vec2 p1, const Font::Glyph& g) {
            p0 += shrink;
            p1 -= shrink;
            const glm::vec3 corners[4] = {at(p0.x, p0.y), at(p1.x, p0.y), at(p1.x, p1.y),
                                          at(p0.x, p1.y)};
            batch.Glyph(corners, glm::vec2(g.u0, g.v0) + uvShrink, glm::vec2(g.u1, g.v1) - uvShrink,
                        color, grow, font.DistanceRange(), layout.entry->texture);
        });
    };
    // Every glyph's ring before any glyph: a ring reaching a neighbour never covers its fill.
    if (layout.ringed) layer(layout.ring, layout.ringWidth);
    layer(layout.label->color, 0.0f);
}

void TextDrawer::Draw(const Text& label, const glm::mat4& viewProjection, float pixelsPerUnit,
                      bool onScreen, const Frame& frame) {
    Layout layout;
    if (!LayOut(label, pixelsPerUnit, layout)) return;
    if (!layout.ringed || !onScreen) {
        DrawGlyphs(layout);
        return;
    }
    // An outlined label on the screen: its picture is kept, drawn again only when something it
    // follows changed; what it follows also fixes the rectangle, so a kept one says it.
    const glm::mat4 toClip = viewProjection * *layout.world;
    const glm::vec2 box(frame.box);
    bool redraw = false;
    LabelCache::Entry& kept =
        pictures.Find(PictureKey(layout, toClip, box), label.text, frameNumber, redraw);
    if (redraw && LabelCache::Changing(kept, frameNumber)) {
        // Moving or fading: drawn as it is, with no switch of target for a picture that would
        // be shown once.
        LabelCache::Forget(kept);
        DrawGlyphs(layout);
        return;
    }
    if (redraw) {
        glm::ivec4 px;
        if (!PictureRect(layout, toClip, box, px)) {
            LabelCache::KeepEmpty(kept);  // no glyph, or none of it on the screen
            return;
        }
        DrawPicture(kept, layout, px, viewProjection, frame);
    }
    if (kept.rect.z > 0) Composite(kept, box, viewProjection);
}

LabelCache::Key TextDrawer::PictureKey(const Layout& layout, const glm::mat4& toClip,
                                       glm::vec2 box) const {
    const Text& label = *layout.label;
    LabelCache::Key key;
    key.label = &label;
    key.font = layout.entry;
    size_t n = 0;
    // A 64th of a pixel moves an edge by at most four levels of 255.
    auto pixels = [&](float v) { key.values[n++] = int32_t(std::lround(v * 64.0f)); };
    // A flat label's place in the box is fixed by three points of its plane; spread as far as
    // the label reaches, rounding them moves no glyph by more than a fraction of that 64th.
    const float reach = std::max({layout.size.x, layout.size.y, label.fontSize});
    for (glm::vec2 p :
         {layout.lo, layout.lo + glm::vec2(reach, 0.0f), layout.lo + glm::vec2(0.0f, reach)}) {
        const glm::vec4 clip = toClip * glm::vec4(p, 0.0f, 1.0f);
        const glm::vec2 at = (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * box;
        pixels(at.x);
        pixels(at.y);
    }
    for (float v : {layout.size.x, layout.size.y, label.fontSize, label.outlineWidth})
        pixels(v * layout.pixelsPerUnit);
    key.values[n++] = int32_t(label.alignment);
    key.values[n++] = int32_t(box.x);
    key.values[n++] = int32_t(box.y);
    for (const Color& c : {label.color, layout.ring})
        for (float v : {c.r, c.g, c.b, c.a}) key.values[n++] = int32_t(ColorByte(v));
    return key;
}

bool TextDrawer::PictureRect(const Layout& layout, const glm::mat4& toClip, glm::vec2 box,
                             glm::ivec4& px) const {
    glm::vec2 min(1e30f), max(-1e30f);
    ForEachGlyph(layout, [&](glm::vec2 p0, glm::vec2 p1, const Font::Glyph&) {
        min = glm::min(min, glm::min(p0, p1));
        max = glm::max(max, glm::max(p0, p1));
    });
    if (min.x > max.x) return false;  // spaces only
    // Where the ring's quads reach.
    const float inset = Inset(layout, layout.ringWidth) * layout.k;
    min += glm::vec2(inset);
    max -= glm::vec2(inset);
    glm::vec2 pxMin(1e30f), pxMax(-1e30f);
    for (int c = 0; c < 4; ++c) {
        const glm::vec4 p =
            toClip * glm::vec4((c & 1) ? max.x : min.x, (c & 2) ? max.y : min.y, 0.0f, 1.0f);
        const glm::vec2 at = (glm::vec2(p) / p.w + 1.0f) * 0.5f * box;
        pxMin = glm::min(pxMin, at);
        pxMax = glm::max(pxMax, at);
    }
    const auto pixels = [](glm::vec2 p) { return glm::ivec2(ToPixel(p.x), ToPixel(p.y)); };
    const glm::ivec2 from = glm::max(pixels(glm::floor(pxMin)) - 1, glm::ivec2(0));
    const glm::ivec2 to = glm::min(pixels(glm::ceil(pxMax)) + 1, glm::ivec2(box));
    if (to.x <= from.x || to.y <= from.y) return false;  // all of it off the screen
    px = glm::ivec4(from, to - from);
    return true;
}

void TextDrawer::DrawPicture(LabelCache::Entry& kept, const Layout& layout, const glm::ivec4& px,
                             const glm::mat4& viewProjection, const Frame& frame) {
    // Into the label's own texture, through the same transform moved to its rectangle, so each
    // texel gets exactly what its pixel would have.
    batch.Flush();
    pictures.BindForDrawing(kept, px);
    const glm::vec2 box(frame.box), lo(px.x, px.y), size(px.z, px.w);
    const glm::mat4 toRect =
        glm::translate(glm::mat4(1.0f), glm::vec3((box - 2.0f * lo) / size - 1.0f, 0.0f)) *
        glm::scale(glm::mat4(1.0f), glm::vec3(box / size, 1.0f));
    glViewport(0, 0, px.z, px.w);
    if (frame.scissored) glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    batch.Begin(toRect * viewProjection);
    DrawGlyphs(layout);
    batch.Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    glViewport(frame.viewport.x, frame.viewport.y, frame.viewport.z, frame.viewport.w);
    if (frame.scissored) glEnable(GL_SCISSOR_TEST);
}

void TextDrawer::Composite(const LabelCache::Entry& kept, glm::vec2 box,
                           const glm::mat4& viewProjection) {
    const glm::ivec4& px = kept.rect;
    // The picture, texel for pixel, in the box's pixels (rows from the bottom).
    batch.Begin(glm::ortho(0.0f, box.x, 0.0f, box.y, -1.0f, 1.0f));
    batch.Premultiplied(true);
    const glm::vec2 a(px.x, px.y), b(px.x + px.z, px.y + px.w);
    const glm::vec3 corners[4] = {{a.x, b.y, 0}, {b.x, b.y, 0}, {b.x, a.y, 0}, {a.x, a.y, 0}};
    batch.Quad(corners, {0.0f, 1.0f}, {1.0f, 0.0f}, Color{1, 1, 1, 1}, kept.texture);
    batch.Premultiplied(false);
    batch.Begin(viewProjection);
}

void TextDrawer::Overlay(std::string_view text, glm::vec2 center, float pixelHeight,
                         const Color& color) {
    if (text.empty() || pixelHeight <= 0.0f) return;
    const int bake = FontCache::BakeSize(pixelHeight);
    const FontCache::Entry* entry = fonts.Get(kOverlayFont, bake);
    if (!entry) return;
    const Font& font = *entry->font;
    const float k = pixelHeight / float(bake);
    float pen = center.x - font.LineWidth(text) * k * 0.5f;
    const float baseline = center.y - pixelHeight * 0.5f + font.Ascent() * k;
    for (size_t i = 0; i < text.size();) {
        const uint32_t c = Font::NextCodepoint(text, i);
        if (c == '\n') break;
        const Font::Glyph& g = font.Get(c);
        if (g.x1 > g.x0) {
            const float x0 = pen + g.x0 * k, x1 = pen + g.x1 * k;
            const float y0 = baseline + g.y0 * k, y1 = baseline + g.y1 * k;
            const glm::vec3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
            batch.Glyph(corners, {g.u0, g.v0}, {g.u1, g.v1}, color, 0.0f, font.DistanceRange(),
                        entry->texture);
        }
        pen += g.advance * k;
    }
}

}  // namespace to

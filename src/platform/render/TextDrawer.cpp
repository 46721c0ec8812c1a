#include "platform/render/TextDrawer.h"

#include <algorithm>
#include <cmath>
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

void TextDrawer::DrawGlyphs(const Layout& layout) {
    const glm::mat4& world = *layout.world;
    auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    const Font& font = *layout.entry->font;
    const float reach = font.DistanceRange() * 0.5f;
    const float side = float(font.AtlasSize());
    // A glyph's rectangle reaches as far beyond its ink as the widest ring could; its quad is
    // cut to what it grows by and the edge's smoothing, with a screen pixel to spare for a label
    // its own transform shrinks. Plain text then fills little more than its ink.
    const float atlasPerPixel = 1.0f / std::max(layout.pixelsPerUnit * layout.k, 1e-6f);
    const auto layer = [&](const Color& color, float grow) {
        const float inset = std::max(reach - grow - 1.5f * atlasPerPixel, 0.0f);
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
    // The ring is no wider than the distances the atlas holds leave room for.
    if (layout.ringed) layer(layout.ring, std::min(layout.label->outlineWidth / layout.k, reach));
    layer(layout.label->color, 0.0f);
}

void TextDrawer::Draw(const Text& label, float pixelsPerUnit) {
    Layout layout;
    if (LayOut(label, pixelsPerUnit, layout)) DrawGlyphs(layout);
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

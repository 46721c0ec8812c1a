/*
 * Works out how many pixels one canvas unit takes and how large the canvas is in those units, and
 * caches both. The size and mapping getters go through Refresh, which recomputes only when the
 * screen, reference, match or mode differs from what it last saw, so nobody has to announce a
 * resize. Each recomputation raises the version.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace to {

void Canvas::OnCreate() {
    ++version;
}

glm::vec2 Canvas::Reference() const {
    if (referenceResolution != glm::vec2(0.0f)) return referenceResolution;
    const ReferenceScreen* reference = GetScene().Get<ReferenceScreen>();
    return glm::vec2(reference ? reference->size : ReferenceScreen::kDefault);
}

void Canvas::Refresh() const {
    const glm::vec2 reference = Reference();
    glm::ivec2 screen{static_cast<int>(reference.x), static_cast<int>(reference.y)};
    if (const Input* input = GetScene().Get<Input>(); input && !InWorld())
        screen = input->ScreenSize();
    if (screen == seenScreen && reference == seenReference && match == seenMatch &&
        renderMode == seenMode)
        return;
    // The raw values are remembered, before any clamping, so an unchanged zero-sized screen also
    // returns early next time.
    seenScreen = screen;
    seenReference = reference;
    seenMatch = match;
    seenMode = renderMode;
    // A degenerate screen or reference (a minimised window, a bad scene value) keeps the last
    // sane mapping rather than dividing by zero.
    glm::vec2 ref = glm::max(reference, glm::vec2(1.0f));
    if (InWorld()) {
        scale = 1.0f;
        size = ref;
        ++version;
        return;
    }
    glm::vec2 px = glm::max(glm::vec2(screen), glm::vec2(1.0f));
    float m = std::clamp(match, 0.0f, 1.0f);
    float logW = std::log2(px.x / ref.x);
    float logH = std::log2(px.y / ref.y);
    // With a 1080 x 1920 reference on a 1080 x 2400 screen, logW is 0 and logH about 0.32. Match 1
    // then gives scale 1.25 and size 864 x 1920, match 0 gives scale 1 and size 1080 x 2400.
    scale = std::exp2(logW + (logH - logW) * m);
    size = px / scale;
    ++version;
}

float Canvas::ScaleFactor() const {
    Refresh();
    return scale;
}

glm::vec2 Canvas::Size() const {
    Refresh();
    return size;
}

glm::ivec2 Canvas::ScreenSize() const {
    Refresh();
    return seenScreen;
}

unsigned Canvas::Version() const {
    Refresh();
    return version;
}

glm::vec2 Canvas::PixelToCanvas(glm::vec2 pixel) const {
    Refresh();
    return {pixel.x / scale, (static_cast<float>(seenScreen.y) - pixel.y) / scale};
}

glm::vec2 Canvas::CanvasToPixel(glm::vec2 point) const {
    Refresh();
    return {point.x * scale, static_cast<float>(seenScreen.y) - point.y * scale};
}

void Canvas::FitToView(float viewHeight) {
    float h = Size().y;
    worldScale = h > 0.0f && viewHeight > 0.0f ? viewHeight / h : 1.0f;
    Transform& t = GetTransform();
    // The camera looks down its local -z; the canvas faces it with its centre on the view axis.
    t.SetLocalPosition({0.0f, 0.0f, -planeDistance});
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(worldScale));
}

glm::vec3 Canvas::CanvasToWorld(glm::vec3 point) const {
    glm::vec2 half = Size() * 0.5f;
    // Canvas space starts at the bottom left corner but the transform's origin is the canvas's
    // centre, so half the size comes off first: on a 1000 x 600 canvas, (500, 300) becomes the
    // local origin.
    return GetTransform().TransformPoint({point.x - half.x, point.y - half.y, point.z});
}

Canvas* Canvas::Of(const SceneObject& object) {
    return object.GetComponentInParent<Canvas>();
}

}  // namespace to

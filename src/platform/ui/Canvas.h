// The root of an interface: maps canvas units to screen pixels and orders canvases for drawing,
// or, in world mode, a flat panel of canvas units that sits in the world like any other object.
// Canvas space has its origin at the bottom left of the canvas, x right and y up, in canvas units.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "platform/core/ReferenceScreen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

// Scaling rule: the canvas blends between matching the reference width and matching the
// reference height, in log space, by `match` (0 = width, 1 = height). The default 1 keeps the
// canvas exactly the reference height tall on every screen, so vertical distances in canvas
// units mean the same fraction of the screen everywhere and only the width varies with the
// aspect (a 1080 x 1920 reference on a 3:4 screen is 1440 units wide, on a 9:21 one about 823).
// Without a referenceResolution of its own the canvas takes the scene's ReferenceScreen.
//
// A world canvas ignores the screen: its rectangle is referenceResolution itself, centred on its
// object, and its object's Transform (scale included) takes canvas units into the world, so a
// scale of 0.01 makes 100 canvas units one world unit. The renderer draws it with the world,
// hidden by nearer geometry; the pointer passes through it.
class Canvas final : public Component {
    TO_COMPONENT(Canvas)
  public:
    enum class RenderMode { Screen, World };
    static constexpr std::array<const char*, 2> kRenderModeNames{"screen", "world"};

    RenderMode renderMode = RenderMode::Screen;
    glm::vec2 referenceResolution{0.0f};  // (0, 0): the scene's ReferenceScreen
    float match = 1.0f;                   // 0 matches the width, 1 the height, clamped to [0, 1]
    // Canvases with a higher sort order draw over lower ones and are hit first; equal orders
    // draw in creation order.
    int sortOrder = 0;
    // Distance in front of the main camera, in world units, at which the renderer places it.
    float planeDistance = 10.0f;

    void Fields(FieldVisitor& f) override {
        f.Enum("renderMode", renderMode, kRenderModeNames);
        f("referenceResolution", referenceResolution);
        f("match", match);
        f("sortOrder", sortOrder);
        f("planeDistance", planeDistance);
    }

    bool InWorld() const { return renderMode == RenderMode::World; }
    // The reference resolution in effect: the field's, else the scene's reference screen.
    glm::vec2 Reference() const;

    // Screen pixels per canvas unit for the current screen size (from the scene's Input; the
    // reference resolution when there is none). A world canvas has no fixed one and gives 1;
    // the pixel mappings below then treat the reference as the screen.
    float ScaleFactor() const;
    // The whole screen in canvas units (a world canvas: its reference resolution); the canvas's
    // rectangle is (0, 0, size).
    glm::vec2 Size() const;
    glm::ivec2 ScreenSize() const;
    // Pixels (origin top left, y down) to canvas units (origin bottom left, y up) and back.
    glm::vec2 PixelToCanvas(glm::vec2 pixel) const;
    glm::vec2 CanvasToPixel(glm::vec2 point) const;
    // Changes whenever the screen size or the scaling fields change; rectangles compare it with
    // the value they last saw.
    unsigned Version() const;

    // Placement in the world, for drawing 3D previews inside the interface. The canvas object is
    // a child of the main camera; FitToView (called by whoever knows the camera, each frame)
    // sets its local position to `planeDistance` along the camera's view and its local scale so
    // that the canvas's height in canvas units covers `viewHeight` world units.
    void FitToView(float viewHeight);
    // World units per canvas unit, as last set by FitToView (1 until then).
    float WorldScale() const { return worldScale; }
    // A point in canvas space (z: canvas units towards the camera) to world space.
    glm::vec3 CanvasToWorld(glm::vec3 point) const;

    // The canvas on `object` or the nearest one above it, or null.
    static Canvas* Of(const SceneObject& object);

    void OnCreate() override;

  private:
    void Refresh() const;

    float worldScale = 1.0f;
    mutable glm::ivec2 seenScreen{-1, -1};
    mutable glm::vec2 seenReference{0.0f};
    mutable float seenMatch = -1.0f;
    mutable RenderMode seenMode = RenderMode::Screen;
    mutable float scale = 1.0f;
    mutable glm::vec2 size{ReferenceScreen::kDefault};
    mutable unsigned version = 1;
};

}  // namespace to

// Draws a scene with OpenGL ES 3: the world from the main camera (meshes lit by one directional
// light and the ambient colour, sprites, particles, world canvases), then each screen canvas in
// order, then device overlays. Screen canvases with a negative sortOrder are backgrounds and draw
// behind the world.
// The scene is drawn inside a viewport box (see ViewportBox); the bars around it take the main
// camera's clear colour. Frames go straight to the window's framebuffer; one that must be read
// back after the swap (a screenshot at exit) is kept in an offscreen framebuffer and copied to the
// window.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/OverlayPainter.h"
#include "platform/core/ViewportBox.h"
#include "platform/render/DrawList.h"
#include "platform/render/Lighting.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/ui/UiRect.h"

namespace to {

class Camera;
class Canvas;
class FrameTarget;
class Image;
class Material;
class MeshDrawer;
class MeshRenderer;
class ParticleEffect;
class QuadBatch;
class Scene;
class SceneObject;
class SpriteRenderer;
class Text;
class TextDrawer;
class TextureCache;

class Renderer final : public OverlayPainter {
  public:
    // `assetRoot` is the folder resource paths (textures, fonts) are relative to.
    explicit Renderer(std::string assetRoot);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() override;

    // Needs a current GL ES 3 context; false with one line in `error`.
    bool Init(std::string* error);
    // Loads the textures and font atlases the scene's active objects name, at the sizes a
    // `drawable` screen shows its text at, so that its first frame loads nothing. What shows
    // later (an inactive page, a template's copy, a label in the world) loads on first use.
    void Prepare(const Scene& scene, glm::ivec2 drawable);
    // Draws one frame of `scene` in `view`'s box of a frame of `view.Window()` pixels, then
    // `overlay` (may be null) on top, in the box's pixels. With a `region` (frame pixels, GL's
    // rows), only that part of the frame is drawn and the rest keeps the last frame's picture,
    // which only a framebuffer that keeps its picture from frame to frame still holds.
    void Render(Scene& scene, const ViewportBox& view,
                void (*overlay)(OverlayPainter&, void*) = nullptr, void* user = nullptr,
                const glm::ivec4* region = nullptr);
    // Where the frame that Render would draw now differs from the last one it drew, without
    // drawing: no area when nothing would change, the whole frame when it cannot tell less
    // (the first frame, a new size). Mutates the scene no more than Render does.
    glm::ivec4 Changed(Scene& scene, const ViewportBox& view,
                       void (*overlay)(OverlayPainter&, void*) = nullptr, void* user = nullptr);
    // Where the last frame drawn differs from the one drawn before it, as Changed says it.
    const glm::ivec4& LastChange() const { return lastChange; }
    // The same over the whole of `drawable` pixels.
    void Render(Scene& s, glm::ivec2 drawable, void (*overlay)(OverlayPainter&, void*) = nullptr,
                void* user = nullptr) {
        Render(s, ViewportBox::Whole(drawable), overlay, user);
    }
    // Keeps each frame in an offscreen framebuffer as well (off by default), so that the last one
    // can still be read back after the window swapped.
    void KeepFrames(bool keep);
    // Copies a kept frame to the window's framebuffer and marks the frame's end, so that the next
    // Render waits until it is drawn; the caller swaps after.
    void Present();
    // The last frame, rows from the top, four bytes a pixel; false before the first frame. Unless
    // frames are kept, only until the window swaps.
    bool ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) const;
    bool WriteScreenshot(const std::string& path, std::string* error) const;
    glm::ivec2 FrameSize() const;

    // Device overlays, in pixels with the origin at the top left.
    void Rect(glm::vec2 min, glm::vec2 max, const Color& color) override;
    void Text(std::string_view text, glm::vec2 center, float pixelHeight,
              const Color& color) override;

    int DrawCalls() const { return drawCalls; }

  private:
    // A world canvas is drawn through the interface path, which lays its elements out as it
    // goes, so it is the one kind held non-const.
    using BlendedItem =
        std::variant<const MeshRenderer*, const SpriteRenderer*, const ParticleEffect*, Canvas*>;
    struct Blended {
        float depth;
        BlendedItem item;
    };

    void Traverse(Scene& scene, const ViewportBox& box, void (*overlay)(OverlayPainter&, void*),
                  void* user);
    void BeginFrame(Scene& scene, const ViewportBox& box);
    void BeginBatch(const glm::mat4& viewProjection);
    // Puts an item in the list being made: `hash` covers the item itself, and what is in force
    // (the transform, the clipping window, the pass) is added here.
    void Record(DrawHash hash, const glm::ivec4& bounds);
    // The frame pixels the corners fall on, in GL's rows, clipped to the clipping window.
    glm::ivec4 Bounds(const glm::vec3* corners, int count) const;
    glm::ivec4 Bounds(const glm::vec3* corners, int count, const glm::mat4& viewProjection) const;
    glm::ivec4 Whole() const;
    // The scissor of the clipping window in force, within the region being drawn.
    void ApplyScissor();
    void DrawWorld(const Camera& camera);
    void DrawCanvas(Canvas& canvas, const Camera* camera);
    void DrawWorldCanvas(Canvas& canvas, const glm::mat4& viewProjection);
    void DrawUiNode(SceneObject& object, const glm::mat4& viewProjection);
    // A mesh inside a canvas: a 3D preview on the screen, or a solid object on a world canvas.
    void DrawUiMesh(const MeshRenderer& mesh, const glm::mat4& viewProjection);
    void DrawImage(const Image& image);
    void DrawText(const class Text& text, const Canvas& canvas, const glm::mat4& viewProjection);
    void DrawMesh(const MeshRenderer& renderer, const glm::mat4& viewProjection);
    void DrawSprite(const SpriteRenderer& sprite);
    void DrawParticles(const ParticleEffect& effect);
    void PushScissor(const SceneObject& object, bool& pushed);
    // A screen rectangle (pixels, origin top left) as a scissor box (origin bottom left).
    glm::ivec4 ToScissor(const UiRect& px) const;
    static bool Overlaps(const glm::ivec4& a, const glm::ivec4& b);
    void PopScissor();
    MaterialLibrary& Library();

    // What holds GL objects stays out of this header: those who draw need none of it.
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<QuadBatch> batch;
    std::unique_ptr<MeshDrawer> meshes;
    std::unique_ptr<TextDrawer> textDrawer;
    std::unique_ptr<FrameTarget> target;
    MaterialLibrary ownLibrary;
    ViewportBox viewBox;  // of the frame being drawn

    // Per frame; kept between frames so steady frames do not allocate.
    Scene* scene = nullptr;
    Lighting lighting;
    glm::vec3 billboardRight{1, 0, 0}, billboardUp{0, 1, 0};
    bool inUi3D = false;              // drawing a run of 3D objects inside a canvas
    bool inWorldCanvas = false;       // drawing a world canvas, depth-tested against the world
    float worldPixelsPerUnit = 1.0f;  // screen pixels per world unit of the main camera
    std::vector<MeshRenderer*> meshList;
    std::vector<SpriteRenderer*> spriteList;
    std::vector<ParticleEffect*> particleList;
    std::vector<Canvas*> canvasList;
    std::vector<Blended> blendedList;
    std::vector<glm::ivec4> scissors;
    int drawCalls = 0;
    glm::mat4 currentViewProjection{1.0f};
    // While planning, the frame is walked as drawing walks it but only listed: no GL call.
    bool planning = false;
    DrawList planned, drawn, drawnBefore;  // the frame being planned; the last two drawn
    bool haveDrawn = false;
    glm::ivec4 lastChange{0};
    glm::ivec4 region{0};  // the part of the frame being drawn
    bool partial = false;  // less than the whole frame
};

}  // namespace to

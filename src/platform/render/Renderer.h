// Draws a scene with OpenGL ES 3: the world from the main camera (meshes lit by one directional
// light and the ambient colour, sprites, particles, world canvases), then each screen canvas in
// order, then device overlays. Screen canvases with a negative sortOrder are backgrounds and draw
// behind the world.
// The scene is drawn inside a viewport box (see ViewportBox); the bars around it take the main
// camera's clear colour. Frames go straight to the window's framebuffer; one that must be read
// back after the swap (a screenshot at exit) is kept in an offscreen framebuffer and copied to the
// window.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <deque>
#include <glm/glm.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/OverlayPainter.h"
#include "platform/core/ViewportBox.h"
#include "platform/render/FontCache.h"
#include "platform/render/GlProgram.h"
#include "platform/render/LabelCache.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/UiRect.h"

namespace to {

class Camera;
class Canvas;
class Image;
class Material;
class MeshRenderer;
class ParticleEffect;
class Scene;
class SceneObject;
class SpriteRenderer;
class Text;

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
    // `overlay` (may be null) on top, in the box's pixels.
    void Render(Scene& scene, const ViewportBox& view,
                void (*overlay)(OverlayPainter&, void*) = nullptr, void* user = nullptr);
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
    glm::ivec2 FrameSize() const { return frameSize; }

    // Device overlays, in pixels with the origin at the top left.
    void Rect(glm::vec2 min, glm::vec2 max, const Color& color) override;
    void Text(std::string_view text, glm::vec2 center, float pixelHeight,
              const Color& color) override;

    TextureCache& Textures() { return textures; }
    FontCache& Fonts() { return fonts; }
    int DrawCalls() const { return drawCalls; }

  private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        glm::vec3 min{0.0f}, max{0.0f};  // bounds of its vertices
    };
    // A world canvas is drawn through the interface path, which lays its elements out as it
    // goes, so it is the one kind held non-const.
    using BlendedItem =
        std::variant<const MeshRenderer*, const SpriteRenderer*, const ParticleEffect*, Canvas*>;
    struct Blended {
        float depth;
        BlendedItem item;
    };
    struct Lighting {
        glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
        glm::vec3 color{1.0f};
        glm::vec3 ambient{0.4f};
    };

    void EnsureFramebuffer(glm::ivec2 size);
    void WaitForPresented();
    // Where a frame goes and the viewport it fills.
    void BindTarget(glm::ivec2 drawable);
    void DrawWorld(const Camera& camera);
    void DrawCanvas(Canvas& canvas, const Camera* camera);
    void DrawWorldCanvas(Canvas& canvas, const glm::mat4& viewProjection);
    void DrawUiNode(SceneObject& object, const glm::mat4& viewProjection);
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
    // The uploaded mesh of that name, uploaded from `library` on first use; null (logged once)
    // when the library has none.
    const GpuMesh* FindMesh(const std::string& name, const MeshLibrary& library);
    const GpuMesh& Upload(const std::string& name, const MeshData& mesh);
    const MeshLibrary& Meshes(const Scene* s) const;
    // True when the mesh's bounds, through `mvp`, lie wholly beyond one side of the view.
    static bool OutOfView(const GpuMesh& mesh, const glm::mat4& mvp);
    MaterialLibrary& Library();

    std::string assetRoot;
    TextureCache textures;
    FontCache fonts;
    QuadBatch batch;
    LabelCache labelPictures;
    int64_t frameNumber = 0;
    GlProgram meshProgram;
    struct {
        GLint mvp, normalMatrix, color, emission, ambient, lightDirection, lightColor, lit;
    } meshUniforms{};
    struct NamedMesh {
        std::string name;
        GpuMesh gpu;
    };
    std::deque<NamedMesh> gpuMeshes;  // a deque: draws hold pointers into it while it grows
    MeshLibrary ownMeshes;            // for scenes that provide none
    std::vector<std::string> warnedMeshes;
    MaterialLibrary ownLibrary;

    GLuint framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    glm::ivec2 frameSize{0, 0};
    ViewportBox viewBox;  // of the frame being drawn
    bool haveFrame = false;
    bool keepFrames = false;
    // The ends of the last presented frames, until a later frame has waited for them.
    static constexpr int kFramesInFlight = 2;
    std::array<GLsync, kFramesInFlight> presented{};
    int64_t presentCount = 0;
    static constexpr GLuint64 kPresentWaitNs = 100'000'000;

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
};

}  // namespace to

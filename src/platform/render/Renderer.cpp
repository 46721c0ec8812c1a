#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "platform/core/MathUtil.h"
#include "platform/core/Overloaded.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/Light.h"
#include "platform/render/MeshDrawer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/PngImage.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextDrawer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace to {
namespace {

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

glm::vec3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// True when the object or one above it carries a canvas: it is drawn in that canvas's pass.
bool InCanvas(const SceneObject& object) {
    return Canvas::Of(object) != nullptr;
}

// A world canvas inside another world canvas is drawn as part of that one's tree.
bool InsideWorldCanvas(const Canvas& canvas) {
    for (const SceneObject* p = canvas.Object().Parent(); p;) {
        const Canvas* above = Canvas::Of(*p);
        if (!above) return false;
        if (above->InWorld()) return true;
        p = above->Object().Parent();
    }
    return false;
}

}  // namespace

Renderer::Renderer(std::string root)
    : textures(std::make_unique<TextureCache>(root)),
      batch(std::make_unique<QuadBatch>()),
      meshes(std::make_unique<MeshDrawer>(*textures)),
      textDrawer(std::make_unique<TextDrawer>(root, *batch)),
      target(std::make_unique<FrameTarget>()) {}

Renderer::~Renderer() = default;

bool Renderer::Init(std::string* error) {
    textures->Init();
    if (!batch->Init(textures->White(), error)) return false;
    return meshes->Init(error);
}

void Renderer::KeepFrames(bool keep) {
    target->KeepFrames(keep);
}

void Renderer::Prepare(const Scene& s, glm::ivec2 drawable) {
    auto texture = [&](const std::string& path) {
        if (!path.empty()) textures->Get(path);
    };
    std::vector<Image*> images;
    s.FindComponents(images);
    for (const Image* i : images) texture(i->texture);
    std::vector<SpriteRenderer*> sprites;
    s.FindComponents(sprites);
    for (const SpriteRenderer* sp : sprites) texture(sp->texture);
    std::vector<ParticleEffect*> effects;
    s.FindComponents(effects);
    for (const ParticleEffect* e : effects) texture(e->texture);
    std::vector<MeshRenderer*> meshRenderers;
    s.FindComponents(meshRenderers);
    for (const MeshRenderer* m : meshRenderers) texture(m->GetMaterial().MainTexture());
    meshes->Prepare(s);
    textDrawer->Prepare(s, drawable);
}

MaterialLibrary& Renderer::Library() {
    MaterialLibrary* shared = scene ? scene->Get<MaterialLibrary>() : nullptr;
    return shared ? *shared : ownLibrary;
}

void Renderer::BeginFrame(Scene& s, const ViewportBox& box) {
    scene = &s;
    viewBox = box;
    scissors.clear();
    currentViewProjection = glm::mat4(1.0f);
    inUi3D = inWorldCanvas = false;
    const Camera* camera = Camera::Main(s);
    const Color clear = camera ? camera->clearColor : Color{0.1f, 0.1f, 0.12f, 1.0f};
    if (!planning) {
        target->Begin(box.Window());
        batch->BeginFrame();
        drawCalls = 0;
        ApplyScissor();
        glEnable(GL_BLEND);
        // Alpha accumulates towards 1, so the framebuffer (and a screenshot) stays opaque.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_TRUE);
        glClearColor(clear.r, clear.g, clear.b, 1.0f);
        // One clear paints the bars and the box alike; from here on everything lands in the
        // box. Every buffer is cleared, even the colour a background covers: a tile-based GPU
        // then starts each tile afresh instead of loading the last frame into it.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        const glm::ivec4 inBox = viewBox.GlRect();
        glViewport(inBox.x, inBox.y, inBox.z, inBox.w);
    }

    lighting = Lighting{};
    if (const RenderSettings* settings = s.FindComponent<RenderSettings>())
        lighting.ambient = Rgb(settings->ambientColor);
    else
        lighting.ambient = Rgb(RenderSettings::kDefaultAmbient);
    lighting.color = glm::vec3(0.0f);
    if (const Light* light = s.FindComponentIf<Light>([](const Light& l) { return l.Enabled(); })) {
        lighting.direction = light->Direction();
        lighting.color = Rgb(light->color) * light->intensity;
    }
    // What the whole frame shares: its shape, the clear and the light on every mesh.
    DrawHash frame;
    frame.Add(box.Window()).Add(box.Origin()).Add(box.Size()).Add(clear);
    frame.Add(lighting.ambient).Add(lighting.direction).Add(lighting.color);
    Record(frame, Whole());
}

glm::ivec4 Renderer::Whole() const {
    return {0, 0, viewBox.Window().x, viewBox.Window().y};
}

void Renderer::BeginBatch(const glm::mat4& viewProjection) {
    currentViewProjection = viewProjection;
    if (!planning) batch->Begin(viewProjection);
}

void Renderer::Record(DrawHash hash, const glm::ivec4& bounds) {
    hash.Add(currentViewProjection).Add(inUi3D).Add(inWorldCanvas);
    if (!scissors.empty()) hash.Add(scissors.back());
    const glm::ivec4 clipped =
        scissors.empty() ? bounds : DrawList::Intersection(bounds, scissors.back());
    (planning ? planned : drawn).Add(hash.Value(), clipped);
}

glm::ivec4 Renderer::Bounds(const glm::vec3* corners, int count) const {
    return Bounds(corners, count, currentViewProjection);
}

glm::ivec4 Renderer::Bounds(const glm::vec3* corners, int count,
                            const glm::mat4& viewProjection) const {
    const glm::ivec4 box = viewBox.GlRect();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < count; ++i) {
        const glm::vec4 p = viewProjection * glm::vec4(corners[i], 1.0f);
        // Behind the eye a corner has no place on the screen to bound it by.
        if (p.w <= 1e-6f) return Whole();
        const glm::vec2 px(float(box.x) + (p.x / p.w * 0.5f + 0.5f) * float(box.z),
                           float(box.y) + (p.y / p.w * 0.5f + 0.5f) * float(box.w));
        lo = glm::min(lo, px);
        hi = glm::max(hi, px);
    }
    if (count == 0) return {0, 0, 0, 0};
    // A pixel beyond the corners each way: rasterising never reaches further.
    const glm::vec2 from = glm::max(glm::floor(lo) - 1.0f, glm::vec2(box.x, box.y));
    const glm::vec2 to = glm::min(glm::ceil(hi) + 1.0f, glm::vec2(box.x + box.z, box.y + box.w));
    if (to.x <= from.x || to.y <= from.y) return {0, 0, 0, 0};
    return {int(from.x), int(from.y), int(to.x - from.x), int(to.y - from.y)};
}

void Renderer::ApplyScissor() {
    glm::ivec4 box = partial ? region : Whole();
    if (!scissors.empty()) box = DrawList::Intersection(box, scissors.back());
    if (!partial && scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
}

void Renderer::Render(Scene& s, const ViewportBox& box, void (*overlay)(OverlayPainter&, void*),
                      void* user, const glm::ivec4* part) {
    // A minimised window has no pixels; the last frame stays as it was.
    const glm::ivec2 drawable = box.Size();
    if (drawable.x <= 0 || drawable.y <= 0) return;
    const glm::ivec4 whole{0, 0, box.Window().x, box.Window().y};
    region = part ? DrawList::Intersection(*part, whole) : whole;
    partial = region != whole;
    std::swap(drawn, drawnBefore);
    drawn.Clear();
    Traverse(s, box, overlay, user);
    lastChange = haveDrawn ? DrawList::Changed(drawnBefore, drawn, whole) : whole;
    haveDrawn = true;
    partial = false;
}

glm::ivec4 Renderer::Changed(Scene& s, const ViewportBox& box,
                             void (*overlay)(OverlayPainter&, void*), void* user) {
    const glm::ivec2 drawable = box.Size();
    if (drawable.x <= 0 || drawable.y <= 0) return {0, 0, 0, 0};
    planning = true;
    planned.Clear();
    Traverse(s, box, overlay, user);
    planning = false;
    const glm::ivec4 whole{0, 0, box.Window().x, box.Window().y};
    return haveDrawn ? DrawList::Changed(drawn, planned, whole) : whole;
}

void Renderer::Traverse(Scene& s, const ViewportBox& box, void (*overlay)(OverlayPainter&, void*),
                        void* user) {
    const glm::ivec2 drawable = box.Size();
    BeginFrame(s, box);

    canvasList.clear();
    s.FindComponents(canvasList);
    std::erase_if(canvasList, [](Canvas* c) { return !c->Enabled(); });
    // Insertion sort: stable, so equal orders keep creation order, and unlike std::stable_sort
    // it needs no buffer each frame.
    for (size_t i = 1; i < canvasList.size(); ++i)
        for (size_t j = i; j > 0 && canvasList[j - 1]->sortOrder > canvasList[j]->sortOrder; --j)
            std::swap(canvasList[j - 1], canvasList[j]);

    Camera* camera = Camera::Main(s);
    if (camera) camera->SetAspect(float(drawable.x) / float(drawable.y));
    for (Canvas* c : canvasList)
        if (c->sortOrder < 0 && !c->InWorld()) DrawCanvas(*c, camera);
    if (camera) DrawWorld(*camera);
    for (Canvas* c : canvasList)
        if (c->sortOrder >= 0 && !c->InWorld()) DrawCanvas(*c, camera);

    if (overlay) {
        if (!planning) {
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
        }
        BeginBatch(glm::ortho(0.0f, float(drawable.x), float(drawable.y), 0.0f, -1.0f, 1.0f));
        overlay(*this, user);
        if (!planning) batch->Flush();
    }
    scene = nullptr;
    if (planning) return;
    // What follows the frame (a kept frame's copy to the window) is not clipped to its region.
    glDisable(GL_SCISSOR_TEST);
    drawCalls += batch->DrawCalls();
    target->End();
    textDrawer->EndFrame();
}

void Renderer::DrawWorld(const Camera& camera) {
    const glm::mat4 view = camera.View();
    const glm::mat4 viewProjection = camera.Projection() * view;
    const glm::quat r = camera.GetTransform().Rotation();
    billboardRight = r * glm::vec3(1, 0, 0);
    billboardUp = r * glm::vec3(0, 1, 0);
    worldPixelsPerUnit = camera.orthographicSize > 0.0f
                             ? float(viewBox.Size().y) / (2.0f * camera.orthographicSize)
                             : 1.0f;
    auto depthOf = [&](const SceneObject& o) {
        return (view * glm::vec4(o.GetTransform().Position(), 1.0f)).z;
    };

    meshList.clear();
    spriteList.clear();
    particleList.clear();
    blendedList.clear();
    scene->FindComponents(meshList);
    scene->FindComponents(spriteList);
    scene->FindComponents(particleList);

    currentViewProjection = viewProjection;
    if (!planning) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
    }
    for (MeshRenderer* m : meshList) {
        if (!m->Enabled() || InCanvas(m->Object())) continue;
        if (m->GetMaterial().MainColor().a < MeshDrawer::kOpaque) {
            blendedList.push_back({depthOf(m->Object()), BlendedItem(m)});
            continue;
        }
        DrawMesh(*m, viewProjection);
    }
    for (SpriteRenderer* sp : spriteList)
        if (sp->Enabled() && !InCanvas(sp->Object()))
            blendedList.push_back({depthOf(sp->Object()), BlendedItem(sp)});
    for (ParticleEffect* p : particleList)
        if (p->Enabled() && p->AliveCount() > 0 && !InCanvas(p->Object()))
            blendedList.push_back({depthOf(p->Object()), BlendedItem(p)});
    // Labels and panels in the world are mostly antialiased glyphs: blended, sorted with the
    // other see-through things by their canvas's centre.
    for (Canvas* c : canvasList)
        if (c->InWorld() && !InsideWorldCanvas(*c))
            blendedList.push_back({depthOf(c->Object()), BlendedItem(c)});

    // Far to near (view z grows towards the camera).
    std::sort(blendedList.begin(), blendedList.end(),
              [](const Blended& a, const Blended& b) { return a.depth < b.depth; });
    if (!planning) glDepthMask(GL_FALSE);
    BeginBatch(viewProjection);
    for (const Blended& b : blendedList) {
        std::visit(Overloaded{[&](const MeshRenderer* m) {
                                  if (!planning) batch->Flush();
                                  DrawMesh(*m, viewProjection);
                              },
                              [&](Canvas* c) { DrawWorldCanvas(*c, viewProjection); },
                              [&](const SpriteRenderer* sp) {
                                  if (!planning) glDisable(GL_CULL_FACE);
                                  DrawSprite(*sp);
                              },
                              [&](const ParticleEffect* p) {
                                  if (!planning) glDisable(GL_CULL_FACE);
                                  DrawParticles(*p);
                              }},
                   b.item);
    }
    if (planning) return;
    batch->Flush();
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void Renderer::DrawCanvas(Canvas& canvas, const Camera* camera) {
    SceneObject& root = canvas.Object();
    // A canvas under the main camera rides along with it, so 3D previews inside it sit in the
    // world where the camera sees them.
    if (camera && root.Parent() == &camera->Object())
        canvas.FitToView(2.0f * camera->orthographicSize);
    const glm::vec2 size = canvas.Size();
    // Canvas units straight to the screen: the canvas's own frame, centred, looked at from +z.
    const glm::mat4 toCanvas = glm::inverse(root.GetTransform().LocalToWorld());
    const glm::mat4 viewProjection = glm::ortho(-size.x * 0.5f, size.x * 0.5f, -size.y * 0.5f,
                                                size.y * 0.5f, -20000.0f, 20000.0f) *
                                     toCanvas;
    const glm::quat r = root.GetTransform().Rotation();
    billboardRight = r * glm::vec3(1, 0, 0);
    billboardUp = r * glm::vec3(0, 1, 0);
    if (!planning) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
    }
    inUi3D = false;
    scissors.clear();
    BeginBatch(viewProjection);
    DrawUiNode(root, viewProjection);
    scissors.clear();
    if (planning) return;
    batch->Flush();
    ApplyScissor();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void Renderer::DrawWorldCanvas(Canvas& canvas, const glm::mat4& viewProjection) {
    // Tested against the world's depth but not written, so the labels on a box side never hide
    // one another or what is drawn after them; seen from either side.
    if (!planning) {
        batch->Flush();
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
    }
    inWorldCanvas = true;
    DrawUiNode(canvas.Object(), viewProjection);
    if (!planning) batch->Flush();
    inWorldCanvas = false;
}

void Renderer::DrawUiNode(SceneObject& object, const glm::mat4& viewProjection) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // A canvas of the other kind inside this one has its own pass.
    if (const Canvas* own = object.GetComponent<Canvas>(); own && own->InWorld() != inWorldCanvas)
        return;
    // An element wholly outside the clipping window would draw nothing: skip it, and what it
    // holds, so a long list costs only what shows of it. A rectangle without area is only a
    // point to hang things from and culls nothing.
    if (!scissors.empty() && !inWorldCanvas)
        if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
            const UiRect px = rect->ScreenRect();
            if (px.width > 0.0f && px.height > 0.0f && !Overlaps(ToScissor(px), scissors.back()))
                return;
        }
    bool scissored = false;
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (!c->Enabled() || !c->GetLifetime().Alive()) continue;
        if (auto* mesh = dynamic_cast<MeshRenderer*>(c)) {
            DrawUiMesh(*mesh, viewProjection);
            continue;
        }
        if (auto* image = dynamic_cast<Image*>(c)) {
            inUi3D = false;
            DrawImage(*image);
        } else if (auto* text = dynamic_cast<class Text*>(c)) {
            inUi3D = false;
            if (const Canvas* canvas = Canvas::Of(object)) DrawText(*text, *canvas, viewProjection);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
            inUi3D = false;
            DrawSprite(*sprite);
        } else if (auto* effect = dynamic_cast<ParticleEffect*>(c)) {
            inUi3D = false;
            DrawParticles(*effect);
        } else if ((dynamic_cast<ScrollView*>(c) || dynamic_cast<RectMask*>(c)) && !inWorldCanvas &&
                   RectMask::Clips(object)) {
            // Only on the screen: a canvas in the world has no screen rectangle to clip to.
            PushScissor(object, scissored);
        }
    }
    // A clipping window with nothing of it on the screen shows none of what it holds.
    const bool hidden = scissored && (scissors.back().z <= 0 || scissors.back().w <= 0);
    if (!hidden)
        for (const Transform* child : object.GetTransform().Children())
            DrawUiNode(child->Object(), viewProjection);
    if (scissored) PopScissor();
}

void Renderer::DrawUiMesh(const MeshRenderer& mesh, const glm::mat4& viewProjection) {
    if (planning) {
        // Only the run's start matters beside the mesh: it clears the depth the run tests.
        if (!inUi3D && !inWorldCanvas) Record(DrawHash().Add(1), {0, 0, 0, 0});
        if (!inWorldCanvas) inUi3D = true;
        DrawMesh(mesh, viewProjection);
        return;
    }
    batch->Flush();
    if (inWorldCanvas) {
        // In the world a mesh is just another solid object in front of or behind others.
        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        DrawMesh(mesh, viewProjection);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        return;
    }
    if (!inUi3D) {
        // A 3D preview is drawn over what the canvas drew so far and tested only against the
        // other 3D objects of its run.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        Record(DrawHash().Add(1), {0, 0, 0, 0});
        inUi3D = true;
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    DrawMesh(mesh, viewProjection);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
}

glm::ivec4 Renderer::ToScissor(const UiRect& px) const {
    // Screen rectangles are in the box's pixels; GL counts the frame's rows from the bottom.
    const glm::ivec2 o = viewBox.Origin();
    return {o.x + ToPixel(px.x), viewBox.Window().y - o.y - ToPixel(px.y + px.height),
            ToPixel(px.width + 0.5f), ToPixel(px.height + 0.5f)};
}

bool Renderer::Overlaps(const glm::ivec4& a, const glm::ivec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

void Renderer::PushScissor(const SceneObject& object, bool& pushed) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect || pushed) return;
    glm::ivec4 box = ToScissor(rect->ScreenRect());
    // Clipped to the box as well, so a window scrolled off the screen clips to nothing.
    const glm::ivec4 o = scissors.empty() ? viewBox.GlRect() : scissors.back();
    const int x0 = std::max(box.x, o.x), y0 = std::max(box.y, o.y);
    const int x1 = std::min(box.x + box.z, o.x + o.z), y1 = std::min(box.y + box.w, o.y + o.w);
    box = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!planning) batch->Flush();
    scissors.push_back(box);
    if (!planning) ApplyScissor();
    pushed = true;
}

void Renderer::PopScissor() {
    if (!planning) batch->Flush();
    scissors.pop_back();
    if (!planning) ApplyScissor();
}

void Renderer::DrawImage(const Image& image) {
    const RectTransform* rt = image.Rect();
    if (!rt) return;
    const UiRect& rect = rt->Rect();
    const float fill = image.FillAmount();
    if (fill <= 0.0f || rect.width == 0.0f || rect.height == 0.0f) return;
    glm::ivec2 texSize{1, 1};
    const GLuint tex =
        image.texture.empty() ? textures->White() : textures->Get(image.texture, &texSize);
    glm::vec2 lo = rect.Min() - rt->PivotPosition();
    glm::vec2 extent = rect.Size();
    if (image.preserveAspect && !image.texture.empty()) {
        // The largest rectangle of the texture's shape that fits, centred.
        const float aspect = float(texSize.x) / float(texSize.y);
        const glm::vec2 fitted = extent.x / extent.y > aspect
                                     ? glm::vec2(extent.y * aspect, extent.y)
                                     : glm::vec2(extent.x, extent.x / aspect);
        lo += (extent - fitted) * 0.5f;
        extent = fitted;
    }
    const glm::vec2 hi(lo.x + extent.x * fill, lo.y + extent.y);
    const glm::mat4& world = image.GetTransform().LocalToWorld();
    auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    const glm::vec3 corners[4] = {at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y), at(lo.x, lo.y)};

    Color top = image.color, bottom = image.color;
    if (!image.material.empty()) {
        const std::shared_ptr<Material> m = Library().Find(image.material);
        auto prop = [&](const char* name) {
            if (const Color* own = image.MaterialColor(name)) return *own;
            return m ? m->GetColor(name) : Color{1, 1, 1, 1};
        };
        if (m && m->Shader() == MaterialShader::Gradient) {
            bottom = Multiply(image.color, prop("_Color1"));
            top = Multiply(image.color, prop("_Color2"));
        } else if (m) {
            bottom = top = Multiply(image.color, prop("_Color"));
        }
    }
    // A clear image still takes the pointer but has nothing to draw: a full-screen one would
    // cost a screen of fill every frame.
    if (top.a <= 0.0f && bottom.a <= 0.0f) return;
    const Color colors[4] = {top, top, bottom, bottom};
    Record(DrawHash().Add(corners).Add(fill).Add(colors).Add(tex), Bounds(corners, 4));
    if (!planning) batch->Quad(corners, {0.0f, 0.0f}, {fill, 1.0f}, colors, tex);
}

void Renderer::DrawText(const class Text& label, const Canvas& canvas,
                        const glm::mat4& viewProjection) {
    // A world label's glyphs are baked for the camera's zoom and the scale that takes its
    // canvas units into the world.
    const bool onScreen = !inWorldCanvas && !canvas.InWorld();
    const float pixelsPerUnit =
        canvas.InWorld() ? worldPixelsPerUnit * glm::abs(label.GetTransform().LossyScale().y)
                         : canvas.ScaleFactor();
    // The glyphs may reach past the rectangle (an outline, a long line): the label is taken to
    // cover the frame.
    DrawHash hash;
    hash.Add(std::string_view(label.text)).Add(std::string_view(label.font)).Add(label.fontSize);
    hash.Add(label.alignment).Add(label.color).Add(label.outline).Add(label.outlineWidth);
    hash.Add(label.GetTransform().LocalToWorld()).Add(pixelsPerUnit).Add(onScreen);
    if (const RectTransform* rect = label.Rect()) hash.Add(rect->Rect());
    Record(hash, Whole());
    if (planning) return;
    const TextDrawer::Frame frame{target->Framebuffer(), viewBox.GlRect(), viewBox.Size(),
                                  !scissors.empty() || partial};
    textDrawer->Draw(label, viewProjection, pixelsPerUnit, onScreen, frame);
}

void Renderer::DrawSprite(const SpriteRenderer& sprite) {
    if (sprite.color.a <= 0.0f) return;
    const glm::vec2 h = sprite.size * 0.5f;
    const Transform& t = sprite.GetTransform();
    glm::vec3 corners[4];
    if (sprite.faceCamera) {
        const glm::vec3 s = t.LossyScale();
        const glm::vec3 c = t.Position();
        const glm::vec3 right = billboardRight * (h.x * s.x), up = billboardUp * (h.y * s.y);
        corners[0] = c - right + up;
        corners[1] = c + right + up;
        corners[2] = c + right - up;
        corners[3] = c - right - up;
    } else {
        const glm::mat4& world = t.LocalToWorld();
        auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
        corners[0] = at(-h.x, h.y);
        corners[1] = at(h.x, h.y);
        corners[2] = at(h.x, -h.y);
        corners[3] = at(-h.x, -h.y);
    }
    const GLuint tex = sprite.texture.empty() ? textures->White() : textures->Get(sprite.texture);
    Record(DrawHash().Add(corners).Add(sprite.color).Add(tex), Bounds(corners, 4));
    if (!planning) batch->Quad(corners, {0, 0}, {1, 1}, sprite.color, tex);
}

void Renderer::DrawParticles(const ParticleEffect& effect) {
    GLuint tex = textures->White();
    if (!effect.texture.empty())
        tex = textures->Get(effect.texture);
    else if (effect.round)
        tex = textures->Dot();
    DrawHash hash;
    hash.Add(tex);
    glm::ivec4 bounds{0, 0, 0, 0};
    for (const ParticleEffect::Particle& p : effect.Particles()) {
        const float half = effect.SizeOf(p) * 0.5f;
        if (half <= 0.0f) continue;
        const glm::vec3 right = billboardRight * half, up = billboardUp * half;
        const glm::vec3 corners[4] = {p.position - right + up, p.position + right + up,
                                      p.position + right - up, p.position - right - up};
        const Color color = effect.ColorOf(p);
        hash.Add(corners).Add(color);
        bounds = DrawList::Union(bounds, Bounds(corners, 4));
        if (!planning) batch->Quad(corners, {0, 0}, {1, 1}, color, tex);
    }
    Record(hash, bounds);
}

void Renderer::DrawMesh(const MeshRenderer& renderer, const glm::mat4& viewProjection) {
    const Material& m = renderer.GetMaterial();
    const glm::mat4& model = renderer.GetTransform().LocalToWorld();
    DrawHash hash;
    hash.Add(std::string_view(renderer.mesh)).Add(model);
    hash.Add(m.Shader()).Add(m.MainColor()).Add(m.GetColor("_Color1"));
    hash.Add(m.GetColor("_EmissionColor", Color{0, 0, 0, 0}));
    hash.Add(std::string_view(m.MainTexture())).Add(viewProjection);
    // A mesh's pixels lie within its box's corners on the screen (a preview turning on a page
    // redraws its own square); one the library lacks draws nothing.
    glm::vec3 lo, hi;
    glm::ivec4 bounds{0, 0, 0, 0};
    if (meshes->Extent(renderer, scene, lo, hi)) {
        glm::vec3 corners[8];
        for (int i = 0; i < 8; ++i)
            corners[i] = glm::vec3(model * glm::vec4((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y,
                                                     (i & 4) ? hi.z : lo.z, 1.0f));
        bounds = Bounds(corners, 8, viewProjection);
    }
    Record(hash, bounds);
    if (planning) return;
    if (meshes->Draw(renderer, scene, viewProjection, lighting)) ++drawCalls;
}

void Renderer::Rect(glm::vec2 min, glm::vec2 max, const Color& color) {
    const glm::vec3 corners[4] = {
        {min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}};
    Record(DrawHash().Add(corners).Add(color), Bounds(corners, 4));
    if (!planning) batch->Quad(corners, {0, 0}, {1, 1}, color, textures->White());
}

void Renderer::Text(std::string_view line, glm::vec2 center, float pixelHeight,
                    const Color& color) {
    Record(DrawHash().Add(line).Add(center).Add(pixelHeight).Add(color), Whole());
    if (!planning) textDrawer->Overlay(line, center, pixelHeight, color);
}

void Renderer::Present() {
    target->Present();
}

bool Renderer::ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) const {
    return target->ReadPixels(rgba, size);
}

glm::ivec2 Renderer::FrameSize() const {
    return target->Size();
}

bool Renderer::WriteScreenshot(const std::string& path, std::string* error) const {
    std::vector<uint8_t> rgba;
    glm::ivec2 size;
    if (!ReadPixels(rgba, size)) {
        if (error) *error = path + ": no frame has been drawn yet";
        return false;
    }
    return PngImage::Write(path, size.x, size.y, rgba.data(), error);
}

}  // namespace to

#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/core/Overloaded.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/PngImage.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderShaders.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace to {
namespace {

constexpr const char* kOverlayFont = "Fonts/DejaVuSans-Bold";

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

glm::vec3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// A pixel coordinate as an integer, held far outside any screen when it is out of int's reach
// (converting such a float is undefined) and 0 when it is no number at all.
int ToPixel(float x) {
    constexpr float kFar = 1 << 24;
    if (!(x == x)) return 0;
    return static_cast<int>(std::clamp(x, -kFar, kFar));
}

glm::ivec2 ToPixels(glm::vec2 p) {
    return {ToPixel(p.x), ToPixel(p.y)};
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
    : assetRoot(std::move(root)), textures(assetRoot), fonts(assetRoot) {}

Renderer::~Renderer() {
    for (NamedMesh& named : gpuMeshes) {
        GpuMesh& m = named.gpu;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (GLsync f : presented)
        if (f) glDeleteSync(f);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colorBuffer) glDeleteRenderbuffers(1, &colorBuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
}

bool Renderer::Init(std::string* error) {
    if (!meshProgram.Build(kMeshVertexShader, kMeshFragmentShader, error)) return false;
    textures.Init();
    if (!batch.Init(textures.White(), error)) return false;
    meshUniforms = {meshProgram.Uniform("uMvp"),        meshProgram.Uniform("uNormalMatrix"),
                    meshProgram.Uniform("uColor"),      meshProgram.Uniform("uEmission"),
                    meshProgram.Uniform("uAmbient"),    meshProgram.Uniform("uLightDirection"),
                    meshProgram.Uniform("uLightColor"), meshProgram.Uniform("uLit")};
    glUseProgram(meshProgram.Id());
    glUniform1i(meshProgram.Uniform("uTexture"), 0);
    // The engine's own meshes now, so that a driver refusing buffers is found at start-up.
    for (const MeshLibrary::Entry& e : ownMeshes.Entries()) Upload(e.name, e.mesh);
    if (glGetError() != GL_NO_ERROR) {
        if (error) *error = "the GL driver refused the renderer's buffers";
        return false;
    }
    return true;
}

void Renderer::KeepFrames(bool keep) {
    keepFrames = keep;
    if (keep || !framebuffer) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    framebuffer = colorBuffer = depthBuffer = 0;
}

void Renderer::EnsureFramebuffer(glm::ivec2 size) {
    if (framebuffer && size == frameSize) return;
    if (!framebuffer) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glGenRenderbuffers(1, &depthBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        LogError("renderer: the offscreen framebuffer of %dx%d is incomplete", size.x, size.y);
}

void Renderer::BindTarget(glm::ivec2 drawable) {
    // Each frame is drawn once, straight into the window; a kept frame costs a whole extra
    // screen of fill (drawn offscreen, then copied), so only a screenshot asks for one.
    if (keepFrames) EnsureFramebuffer(drawable);
    frameSize = drawable;
    glBindFramebuffer(GL_FRAMEBUFFER, keepFrames ? framebuffer : 0);
    glViewport(0, 0, drawable.x, drawable.y);
}

void Renderer::Prepare(const Scene& s, glm::ivec2 drawable) {
    auto texture = [&](const std::string& path) {
        if (!path.empty()) textures.Get(path);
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
    // Every mesh the scene may name, so that a copy showing later uploads nothing mid-round.
    const MeshLibrary& library = Meshes(&s);
    for (const MeshLibrary::Entry& e : library.Entries()) FindMesh(e.name, library);
    // Screen text is baked for its canvas's scale, which follows the screen's height.
    std::vector<class Text*> labels;
    s.FindComponents(labels);
    for (const class Text* t : labels) {
        const Canvas* canvas = Canvas::Of(t->Object());
        // As DrawText skips them: nothing to show, nothing to load.
        if (!canvas || !canvas->Enabled() || canvas->InWorld() || t->text.empty() ||
            t->color.a <= 0.0f || t->fontSize <= 0.0f || drawable.y <= 0)
            continue;
        fonts.Get(t->font, FontCache::BakeSize(t->fontSize * canvas->ScaleFactor()));
    }
}

MaterialLibrary& Renderer::Library() {
    MaterialLibrary* shared = scene ? scene->Get<MaterialLibrary>() : nullptr;
    return shared ? *shared : ownLibrary;
}

void Renderer::Render(Scene& s, const ViewportBox& box, void (*overlay)(OverlayPainter&, void*),
                      void* user) {
    // A minimised window has no pixels; the last frame stays as it was.
    const glm::ivec2 drawable = box.Size();
    if (drawable.x <= 0 || drawable.y <= 0) return;
    WaitForPresented();
    scene = &s;
    viewBox = box;
    batch.BeginFrame();
    drawCalls = 0;
    BindTarget(box.Window());
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha accumulates towards 1, so the framebuffer (and a screenshot) stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);

    Camera* camera = Camera::Main(s);
    const Color clear = camera ? camera->clearColor : Color{0.1f, 0.1f, 0.12f, 1.0f};
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // One clear paints the bars and the box alike; from here on everything lands in the box.
    const bool bars = viewBox.Size() != viewBox.Window();
    glClear(!camera || camera->clearColorBuffer || bars ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                                        : GL_DEPTH_BUFFER_BIT);
    const glm::ivec4 inBox = viewBox.GlRect();
    glViewport(inBox.x, inBox.y, inBox.z, inBox.w);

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

    canvasList.clear();
    s.FindComponents(canvasList);
    std::erase_if(canvasList, [](Canvas* c) { return !c->Enabled(); });
    // Insertion sort: stable, so equal orders keep creation order, and unlike std::stable_sort
    // it needs no buffer each frame.
    for (size_t i = 1; i < canvasList.size(); ++i)
        for (size_t j = i; j > 0 && canvasList[j - 1]->sortOrder > canvasList[j]->sortOrder; --j)
            std::swap(canvasList[j - 1], canvasList[j]);

    if (camera) camera->SetAspect(float(drawable.x) / float(drawable.y));
    for (Canvas* c : canvasList)
        if (c->sortOrder < 0 && !c->InWorld()) DrawCanvas(*c, camera);
    if (camera) DrawWorld(*camera);
    for (Canvas* c : canvasList)
        if (c->sortOrder >= 0 && !c->InWorld()) DrawCanvas(*c, camera);

    if (overlay) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        batch.Begin(glm::ortho(0.0f, float(drawable.x), float(drawable.y), 0.0f, -1.0f, 1.0f));
        overlay(*this, user);
        batch.Flush();
    }
    drawCalls += batch.DrawCalls();
    haveFrame = true;
    scene = nullptr;
    labelPictures.Trim(++frameNumber);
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

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    for (MeshRenderer* m : meshList) {
        if (!m->Enabled() || InCanvas(m->Object())) continue;
        if (m->GetMaterial().MainColor().a < 0.999f) {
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
    glDepthMask(GL_FALSE);
    batch.Begin(viewProjection);
    for (const Blended& b : blendedList) {
        std::visit(Overloaded{[&](const MeshRenderer* m) {
                                  batch.Flush();
                                  DrawMesh(*m, viewProjection);
                              },
                              [&](Canvas* c) { DrawWorldCanvas(*c, viewProjection); },
                              [&](const SpriteRenderer* sp) {
                                  glDisable(GL_CULL_FACE);
                                  DrawSprite(*sp);
                              },
                              [&](const ParticleEffect* p) {
                                  glDisable(GL_CULL_FACE);
                                  DrawParticles(*p);
                              }},
                   b.item);
    }
    batch.Flush();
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
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    inUi3D = false;
    scissors.clear();
    batch.Begin(viewProjection);
    DrawUiNode(root, viewProjection);
    batch.Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void Renderer::DrawWorldCanvas(Canvas& canvas, const glm::mat4& viewProjection) {
    // Tested against the world's depth but not written, so the labels on a box side never hide
    // one another or what is drawn after them; seen from either side.
    batch.Flush();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    inWorldCanvas = true;
    DrawUiNode(canvas.Object(), viewProjection);
    batch.Flush();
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
        if (auto* mesh = dynamic_cast<MeshRenderer*>(c); mesh && inWorldCanvas) {
            // In the world a mesh is just another solid object in front of or behind others.
            batch.Flush();
            glEnable(GL_CULL_FACE);
            glDepthMask(GL_TRUE);
            DrawMesh(*mesh, viewProjection);
            glDisable(GL_CULL_FACE);
            glDepthMask(GL_FALSE);
            continue;
        }
        if (auto* mesh = dynamic_cast<MeshRenderer*>(c)) {
            batch.Flush();
            if (!inUi3D) {
                // A 3D preview is drawn over what the canvas drew so far and tested only against
                // the other 3D objects of its run.
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
                inUi3D = true;
            }
            glEnable(GL_DEPTH_TEST);
            glEnable(GL_CULL_FACE);
            glDepthMask(GL_TRUE);
            DrawMesh(*mesh, viewProjection);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            glDepthMask(GL_FALSE);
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

glm::ivec4 Renderer::ToScissor(const UiRect& px) const {
    // Screen rectangles are in the box's pixels; GL counts the frame's rows from the bottom.
    const glm::ivec2 o = viewBox.Origin();
    return {o.x + ToPixel(px.x), frameSize.y - o.y - ToPixel(px.y + px.height),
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
    batch.Flush();
    scissors.push_back(box);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
    pushed = true;
}

void Renderer::PopScissor() {
    batch.Flush();
    scissors.pop_back();
    if (scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        const glm::ivec4 b = scissors.back();
        glScissor(b.x, b.y, b.z, b.w);
    }
}

void Renderer::DrawImage(const Image& image) {
    const RectTransform* rt = image.Rect();
    if (!rt) return;
    const UiRect& rect = rt->Rect();
    const float fill = image.FillAmount();
    if (fill <= 0.0f || rect.width == 0.0f || rect.height == 0.0f) return;
    glm::ivec2 texSize{1, 1};
    const GLuint tex =
        image.texture.empty() ? textures.White() : textures.Get(image.texture, &texSize);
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
    batch.Quad(corners, {0.0f, 0.0f}, {fill, 1.0f}, colors, tex);
}

void Renderer::DrawText(const class Text& label, const Canvas& canvas,
                        const glm::mat4& viewProjection) {
    if (label.text.empty() || label.color.a <= 0.0f || label.fontSize <= 0.0f) return;
    const RectTransform* rt = label.Rect();
    if (!rt) return;
    const UiRect& rect = rt->Rect();
    // Glyphs are baked near the size they show at, for a world label from the camera's zoom and
    // the scale that takes its canvas units into the world.
    const float pixelsPerUnit =
        canvas.InWorld() ? worldPixelsPerUnit * glm::abs(label.GetTransform().LossyScale().y)
                         : canvas.ScaleFactor();
    const int bake = FontCache::BakeSize(label.fontSize * pixelsPerUnit);
    const FontCache::Entry* entry = fonts.Get(label.font, bake);
    if (!entry) return;
    const Font& font = *entry->font;
    const float k = label.fontSize / float(bake);  // canvas units per atlas pixel
    const glm::vec2 lo = rect.Min() - rt->PivotPosition();
    const glm::mat4& world = label.GetTransform().LocalToWorld();

    const std::string_view text = label.text;
    int lines = 1;
    for (char ch : text) lines += ch == '\n';
    const float block = float(lines) * label.fontSize;
    const float vFraction = VerticalFraction(label.alignment);
    const float top = lo.y + block + (rect.height - block) * vFraction;
    const float hFraction = HorizontalFraction(label.alignment);
    // Every glyph's quad in the label's own units, shifted by `shift`, handed to `emit`.
    auto glyphs = [&](glm::vec2 shift, auto&& emit) {
        size_t i = 0;
        for (int line = 0; line < lines; ++line) {
            const std::string_view rest = text.substr(i);
            float pen = lo.x + shift.x + (rect.width - font.LineWidth(rest) * k) * hFraction;
            const float baseline = top + shift.y - float(line) * label.fontSize - font.Ascent() * k;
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
    };
    auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    auto draw = [&](glm::vec2 shift, const Color& color) {
        glyphs(shift, [&](glm::vec2 p0, glm::vec2 p1, const Font::Glyph& g) {
            const glm::vec3 corners[4] = {at(p0.x, p0.y), at(p1.x, p0.y), at(p1.x, p1.y),
                                          at(p0.x, p1.y)};
            batch.Quad(corners, {g.u0, g.v0}, {g.u1, g.v1}, color, entry->texture);
        });
    };
    const bool ringed = label.outline.a > 0.0f && label.outlineWidth > 0.0f;
    Color ring = label.outline;
    ring.a *= label.color.a;
    auto drawAll = [&] {
        if (ringed) {
            // The ring is the glyphs stamped round a circle, an inner circle too so that wide
            // rings have no gaps between the stamps.
            constexpr int kStamps = 12;
            for (float radius : {label.outlineWidth, label.outlineWidth * 0.5f})
                for (int s = 0; s < kStamps; ++s) {
                    const float angle = 6.2831853f * float(s) / float(kStamps);
                    draw(radius * glm::vec2(std::cos(angle), std::sin(angle)), ring);
                }
        }
        draw({0.0f, 0.0f}, label.color);
    };
    if (!ringed || inWorldCanvas || canvas.InWorld()) {
        drawAll();
        return;
    }

    // A ringed label on the screen: its picture is kept, drawn again only when something it
    // follows changed; what it follows also fixes the rectangle, so a kept one says it.
    const glm::mat4 toClip = viewProjection * world;
    const glm::vec2 box(viewBox.Size());
    LabelCache::Key key;
    key.label = &label;
    key.font = entry;
    size_t n = 0;
    auto put = [&](float v) { key.values[n++] = v; };
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) put(toClip[c][r]);
    for (float v : {k, lo.x, lo.y, rect.width, rect.height, hFraction, vFraction, label.fontSize,
                    label.outlineWidth, box.x, box.y})
        put(v);
    for (const Color& c : {label.color, ring}) {
        put(c.r);
        put(c.g);
        put(c.b);
        put(c.a);
    }
    bool redraw = false;
    LabelCache::Entry& kept = labelPictures.Find(key, text, frameNumber, redraw);
    if (redraw) {
        // The box's pixels its quads can touch.
        glm::vec2 min(1e30f), max(-1e30f);
        glyphs({0.0f, 0.0f}, [&](glm::vec2 p0, glm::vec2 p1, const Font::Glyph&) {
            min = glm::min(min, glm::min(p0, p1));
            max = glm::max(max, glm::max(p0, p1));
        });
        if (min.x > max.x) {
            LabelCache::Forget(kept);  // spaces only: no glyph to draw
            return;
        }
        min -= glm::vec2(label.outlineWidth);
        max += glm::vec2(label.outlineWidth);
        glm::vec2 pxMin(1e30f), pxMax(-1e30f);
        for (int c = 0; c < 4; ++c) {
            const glm::vec4 p =
                toClip * glm::vec4((c & 1) ? max.x : min.x, (c & 2) ? max.y : min.y, 0.0f, 1.0f);
            const glm::vec2 px = (glm::vec2(p) / p.w + 1.0f) * 0.5f * box;
            pxMin = glm::min(pxMin, px);
            pxMax = glm::max(pxMax, px);
        }
        const glm::ivec2 from = glm::max(ToPixels(glm::floor(pxMin)) - 1, glm::ivec2(0));
        const glm::ivec2 to = glm::min(ToPixels(glm::ceil(pxMax)) + 1, viewBox.Size());
        if (to.x <= from.x || to.y <= from.y) {
            LabelCache::Forget(kept);  // all of it off the screen
            return;
        }
        const glm::ivec4 px(from, to - from);
        // Into the label's own texture, through the same transform moved to its rectangle, so
        // each texel gets exactly what its pixel would have.
        batch.Flush();
        labelPictures.BindForDrawing(kept, px);
        const glm::vec2 lo2(px.x, px.y), size(px.z, px.w);
        const glm::mat4 toRect =
            glm::translate(glm::mat4(1.0f), glm::vec3((box - 2.0f * lo2) / size - 1.0f, 0.0f)) *
            glm::scale(glm::mat4(1.0f), glm::vec3(box / size, 1.0f));
        glViewport(0, 0, px.z, px.w);
        if (!scissors.empty()) glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        batch.Begin(toRect * viewProjection);
        drawAll();
        batch.Flush();
        glBindFramebuffer(GL_FRAMEBUFFER, keepFrames ? framebuffer : 0);
        const glm::ivec4 inBox = viewBox.GlRect();
        glViewport(inBox.x, inBox.y, inBox.z, inBox.w);
        if (!scissors.empty()) glEnable(GL_SCISSOR_TEST);
    }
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
    const GLuint tex = sprite.texture.empty() ? textures.White() : textures.Get(sprite.texture);
    batch.Quad(corners, {0, 0}, {1, 1}, sprite.color, tex);
}

void Renderer::DrawParticles(const ParticleEffect& effect) {
    GLuint tex = textures.White();
    if (!effect.texture.empty())
        tex = textures.Get(effect.texture);
    else if (effect.round)
        tex = textures.Dot();
    for (const ParticleEffect::Particle& p : effect.Particles()) {
        const float half = effect.SizeOf(p) * 0.5f;
        if (half <= 0.0f) continue;
        const glm::vec3 right = billboardRight * half, up = billboardUp * half;
        const glm::vec3 corners[4] = {p.position - right + up, p.position + right + up,
                                      p.position + right - up, p.position - right - up};
        batch.Quad(corners, {0, 0}, {1, 1}, effect.ColorOf(p), tex);
    }
}

const Renderer::GpuMesh& Renderer::Upload(const std::string& name, const MeshData& mesh) {
    GpuMesh& m = gpuMeshes.emplace_back(NamedMesh{name, {}}).gpu;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    m.count = GLsizei(mesh.indices.size());
    if (!mesh.vertices.empty()) m.min = m.max = mesh.vertices.front().position;
    for (const MeshVertex& v : mesh.vertices) {
        m.min = glm::min(m.min, v.position);
        m.max = glm::max(m.max, v.position);
    }
    return m;
}

const Renderer::GpuMesh* Renderer::FindMesh(const std::string& name, const MeshLibrary& library) {
    for (const NamedMesh& m : gpuMeshes)
        if (m.name == name) return &m.gpu;
    if (const MeshData* data = library.Find(name)) return &Upload(name, *data);
    if (std::find(warnedMeshes.begin(), warnedMeshes.end(), name) == warnedMeshes.end()) {
        LogError("renderer: no mesh named '%s' (%s)", name.c_str(), library.Names().c_str());
        warnedMeshes.push_back(name);
    }
    return nullptr;
}

const MeshLibrary& Renderer::Meshes(const Scene* s) const {
    const MeshLibrary* shared = s ? s->Get<MeshLibrary>() : nullptr;
    return shared ? *shared : ownMeshes;
}

bool Renderer::OutOfView(const GpuMesh& mesh, const glm::mat4& mvp) {
    // Outside one clip plane with all eight corners: nothing of it can show.
    int beyond[6] = {};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 p((i & 1) ? mesh.max.x : mesh.min.x, (i & 2) ? mesh.max.y : mesh.min.y,
                          (i & 4) ? mesh.max.z : mesh.min.z);
        const glm::vec4 c = mvp * glm::vec4(p, 1.0f);
        beyond[0] += c.x < -c.w;
        beyond[1] += c.x > c.w;
        beyond[2] += c.y < -c.w;
        beyond[3] += c.y > c.w;
        beyond[4] += c.z < -c.w;
        beyond[5] += c.z > c.w;
    }
    for (int n : beyond)
        if (n == 8) return true;
    return false;
}

void Renderer::DrawMesh(const MeshRenderer& renderer, const glm::mat4& viewProjection) {
    const GpuMesh* mesh = FindMesh(renderer.mesh, Meshes(scene));
    if (!mesh) return;
    const Material& material = renderer.GetMaterial();
    const Color color = material.Shader() == MaterialShader::Gradient ? material.GetColor("_Color1")
                                                                      : material.MainColor();
    if (color.a <= 0.0f) return;
    const glm::mat4& model = renderer.GetTransform().LocalToWorld();
    const glm::mat4 mvp = viewProjection * model;
    // Previews on a page off the screen, boxes fallen out of sight: not a draw call each.
    if (OutOfView(*mesh, mvp)) return;
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    const Color emission = material.GetColor("_EmissionColor", Color{0, 0, 0, 0});
    const bool lit = material.Shader() == MaterialShader::Lit;
    // Mirrored objects turn their triangles round.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CW : GL_CCW);
    glUseProgram(meshProgram.Id());
    glUniformMatrix4fv(meshUniforms.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniformMatrix3fv(meshUniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(meshUniforms.color, color.r, color.g, color.b, color.a);
    glUniform3f(meshUniforms.emission, emission.r, emission.g, emission.b);
    glUniform3fv(meshUniforms.ambient, 1, glm::value_ptr(lighting.ambient));
    const glm::vec3 towardsLight = -lighting.direction;
    glUniform3fv(meshUniforms.lightDirection, 1, glm::value_ptr(towardsLight));
    glUniform3fv(meshUniforms.lightColor, 1, glm::value_ptr(lighting.color));
    glUniform1f(meshUniforms.lit, lit ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    const std::string& texture = material.MainTexture();
    glBindTexture(GL_TEXTURE_2D, texture.empty() ? textures.White() : textures.Get(texture));
    glBindVertexArray(mesh->vao);
    glDrawElements(GL_TRIANGLES, mesh->count, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    ++drawCalls;
}

void Renderer::Rect(glm::vec2 min, glm::vec2 max, const Color& color) {
    const glm::vec3 corners[4] = {
        {min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}};
    batch.Quad(corners, {0, 0}, {1, 1}, color, textures.White());
}

void Renderer::Text(std::string_view text, glm::vec2 center, float pixelHeight,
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
            batch.Quad(corners, {g.u0, g.v0}, {g.u1, g.v1}, color, entry->texture);
        }
        pen += g.advance * k;
    }
}

void Renderer::Present() {
    if (!haveFrame) return;
    if (keepFrames) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, frameSize.x, frameSize.y, 0, 0, frameSize.x, frameSize.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    GLsync& newest = presented[size_t(presentCount++ % kFramesInFlight)];
    if (!newest) newest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void Renderer::WaitForPresented() {
    // Where no display paces the swaps, frames would queue up in the driver without bound,
    // each holding its memory (and a software renderer falls ever further behind the frames
    // counted): a frame is begun only once the one before the last has been drawn, which
    // leaves one frame in flight while the next is built.
    GLsync& oldest = presented[size_t(presentCount % kFramesInFlight)];
    if (!oldest) return;
    glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kPresentWaitNs);
    glDeleteSync(oldest);
    oldest = nullptr;
}

bool Renderer::ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) const {
    if (!haveFrame) return false;
    size = frameSize;
    const size_t row = size_t(size.x) * 4;
    rgba.resize(row * size_t(size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, keepFrames ? framebuffer : 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows start at the bottom; images start at the top.
    std::vector<uint8_t> swap(row);
    for (int y = 0; y < size.y / 2; ++y) {
        uint8_t* a = rgba.data() + size_t(y) * row;
        uint8_t* b = rgba.data() + size_t(size.y - 1 - y) * row;
        std::copy(a, a + row, swap.data());
        std::copy(b, b + row, a);
        std::copy(swap.data(), swap.data() + row, b);
    }
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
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

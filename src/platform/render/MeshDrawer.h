// Meshes on the GPU and the program that draws them: "_Color" x "_MainTex", lit by one
// directional light plus the ambient colour, or unlit. Each mesh is uploaded once, by name, from
// the scene's mesh library (or the engine's own).
#pragma once

#include <epoxy/gl.h>

#include <deque>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshLibrary.h"

namespace to {

class MeshRenderer;
class Scene;
class TextureCache;

class MeshDrawer {
  public:
    explicit MeshDrawer(TextureCache& textures);
    MeshDrawer(const MeshDrawer&) = delete;
    MeshDrawer& operator=(const MeshDrawer&) = delete;
    ~MeshDrawer();

    // Needs a current GL ES 3 context; false with one line in `error`.
    bool Init(std::string* error);
    // Uploads every mesh the scene may name, so that a copy showing later uploads nothing
    // mid-round.
    void Prepare(const Scene& scene);
    // A colour at least this opaque is drawn as opaque, in the solid pass and without blending.
    static constexpr float kOpaque = 0.999f;
    // Draws one mesh of `scene`'s library; false when nothing was drawn (hidden, out of view or
    // unknown, the last logged once).
    bool Draw(const MeshRenderer& renderer, const Scene* scene, const glm::mat4& viewProjection,
              const Lighting& lighting);
    // The box round the vertices of the mesh `renderer` names, in its own space; false when
    // `scene`'s library has no such mesh.
    bool Extent(const MeshRenderer& renderer, const Scene* scene, glm::vec3& min, glm::vec3& max);

  private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        glm::vec3 min{0.0f}, max{0.0f};  // bounds of its vertices
    };
    struct NamedMesh {
        std::string name;
        GpuMesh gpu;
    };
    // The uploaded mesh of that name, uploaded from `library` on first use; null (logged once)
    // when the library has none.
    const GpuMesh* Find(const std::string& name, const MeshLibrary& library);
    const GpuMesh& Upload(const std::string& name, const MeshData& mesh);
    const MeshLibrary& Meshes(const Scene* s) const;
    // True when the mesh's bounds, through `mvp`, lie wholly beyond one side of the view.
    static bool OutOfView(const GpuMesh& mesh, const glm::mat4& mvp);

    TextureCache& textures;
    GlProgram program;
    struct {
        GLint mvp, normalMatrix, color, emission, ambient, lightDirection, lightColor, lit;
    } uniforms{};
    std::deque<NamedMesh> gpuMeshes;  // a deque: draws hold pointers into it while it grows
    MeshLibrary ownMeshes;            // for scenes that provide none
    std::vector<std::string> warnedMeshes;
};

}  // namespace to

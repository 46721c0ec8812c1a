/*
 * Draws mesh renderers with a single shader program, from GPU copies of meshes kept by name. Draw
 * and Extent both go through Find, which uploads a mesh when its name is first asked for; Prepare
 * does so ahead of time for a whole library. Init must have succeeded before Draw, as it builds
 * the program and looks up the uniforms. The GL context has to be current throughout, the
 * destructor included.
 */
#include "platform/render/MeshDrawer.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderShaders.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"

namespace to {

MeshDrawer::MeshDrawer(TextureCache& t) : textures(t) {}

MeshDrawer::~MeshDrawer() {
    for (NamedMesh& named : gpuMeshes) {
        GpuMesh& m = named.gpu;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
}

bool MeshDrawer::Init(std::string* error) {
    if (!program.Build(kMeshVertexShader, kMeshFragmentShader, error)) return false;
    uniforms = {program.Uniform("uMvp"),        program.Uniform("uNormalMatrix"),
                program.Uniform("uColor"),      program.Uniform("uEmission"),
                program.Uniform("uAmbient"),    program.Uniform("uLightDirection"),
                program.Uniform("uLightColor"), program.Uniform("uLit")};
    // glUniform1i acts on the program in use, so this comes first. The sampler stays on unit 0,
    // the unit Draw binds its texture to.
    glUseProgram(program.Id());
    glUniform1i(program.Uniform("uTexture"), 0);
    // The engine's own meshes now, so that a driver refusing buffers is found at start-up.
    for (const MeshLibrary::Entry& e : ownMeshes.Entries()) Upload(e.name, e.mesh);
    // GL errors stay pending until read, so this one check covers the uploads above.
    if (glGetError() != GL_NO_ERROR) {
        if (error) *error = "the GL driver refused the renderer's buffers";
        return false;
    }
    return true;
}

void MeshDrawer::Prepare(const Scene& scene) {
    const MeshLibrary& library = Meshes(&scene);
    for (const MeshLibrary::Entry& e : library.Entries()) Find(e.name, library);
}

// Adds a mesh without looking for the name first; Find does that before it calls here. The vertex
// array is bound before the index buffer because it records that binding, and is unbound at the
// end so that later buffer binds cannot alter it.
const MeshDrawer::GpuMesh& MeshDrawer::Upload(const std::string& name, const MeshData& mesh) {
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
    // Locations 0, 1 and 2 are position, normal and uv, and have to agree with the vertex shader's
    // inputs.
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
    // The bounds start from a real vertex, so a mesh that lies away from the origin does not get
    // the origin included in its box. Extent and OutOfView read them.
    if (!mesh.vertices.empty()) m.min = m.max = mesh.vertices.front().position;
    for (const MeshVertex& v : mesh.vertices) {
        m.min = glm::min(m.min, v.position);
        m.max = glm::max(m.max, v.position);
    }
    return m;
}

// The first mesh uploaded under a name answers every later lookup of it, whichever library is
// passed. An unknown name gives null and is logged once, not on every frame.
const MeshDrawer::GpuMesh* MeshDrawer::Find(const std::string& name, const MeshLibrary& library) {
    for (const NamedMesh& m : gpuMeshes)
        if (m.name == name) return &m.gpu;
    if (const MeshData* data = library.Find(name)) return &Upload(name, *data);
    if (std::find(warnedMeshes.begin(), warnedMeshes.end(), name) == warnedMeshes.end()) {
        LogError("renderer: no mesh named '%s' (%s)", name.c_str(), library.Names().c_str());
        warnedMeshes.push_back(name);
    }
    return nullptr;
}

// The scene's shared library wins; without a scene, or when the scene has none, the drawer's own
// meshes serve.
const MeshLibrary& MeshDrawer::Meshes(const Scene* s) const {
    const MeshLibrary* shared = s ? s->Get<MeshLibrary>() : nullptr;
    return shared ? *shared : ownMeshes;
}

// Tests the corners of the mesh's bounding box in clip space, before the divide by w, so corners
// behind the camera need no special case. With w = 1, a box spanning x from 1.2 to 2.2 has all
// eight corners past the right plane and is skipped. A box outside only by a mix of planes is
// still drawn, which costs a draw call but loses nothing.
bool MeshDrawer::OutOfView(const GpuMesh& mesh, const glm::mat4& mvp) {
    // Outside one clip plane with all eight corners: nothing of it can show.
    int beyond[6] = {};
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose min or max per axis: i = 5 takes max x, min y, max z.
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

// The bounds are in the mesh's own space, before the renderer's transform. When the mesh is
// unknown, `min` and `max` are left untouched.
bool MeshDrawer::Extent(const MeshRenderer& renderer, const Scene* scene, glm::vec3& min,
                        glm::vec3& max) {
    const GpuMesh* mesh = Find(renderer.mesh, Meshes(scene));
    if (!mesh) return false;
    min = mesh->min;
    max = mesh->max;
    return true;
}

// True only when a draw call was issued; an unknown mesh, a fully transparent colour or a box out
// of view gives false before any draw state is touched.
bool MeshDrawer::Draw(const MeshRenderer& renderer, const Scene* scene,
                      const glm::mat4& viewProjection, const Lighting& lighting) {
    const GpuMesh* mesh = Find(renderer.mesh, Meshes(scene));
    if (!mesh) return false;
    const Material& material = renderer.GetMaterial();
    // The program takes one colour, so a gradient material is drawn flat in its bottom colour.
    const Color color = material.Shader() == MaterialShader::Gradient ? material.GetColor("_Color1")
                                                                      : material.MainColor();
    if (color.a <= 0.0f) return false;
    const glm::mat4& model = renderer.GetTransform().LocalToWorld();
    const glm::mat4 mvp = viewProjection * model;
    // Previews on a page off the screen, boxes fallen out of sight: not a draw call each.
    if (OutOfView(*mesh, mvp)) return false;
    // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
    // multiplies a normal's x by 0.5, not 2.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    const Color emission = material.GetColor("_EmissionColor", Color{0, 0, 0, 0});
    const bool lit = material.Shader() == MaterialShader::Lit;
    // Mirrored objects turn their triangles round.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CW : GL_CCW);
    glUseProgram(program.Id());
    glUniformMatrix4fv(uniforms.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniformMatrix3fv(uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(uniforms.color, color.r, color.g, color.b, color.a);
    glUniform3f(uniforms.emission, emission.r, emission.g, emission.b);
    glUniform3fv(uniforms.ambient, 1, glm::value_ptr(lighting.ambient));
    // The shader is given the way to the light, not the way it travels: (0, -1, 0) becomes (0, 1,
    // 0).
    const glm::vec3 towardsLight = -lighting.direction;
    glUniform3fv(uniforms.lightDirection, 1, glm::value_ptr(towardsLight));
    glUniform3fv(uniforms.lightColor, 1, glm::value_ptr(lighting.color));
    glUniform1f(uniforms.lit, lit ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    bool opaqueTexture = true;
    glBindTexture(GL_TEXTURE_2D, textures.Get(material.MainTexture(), nullptr, &opaqueTexture));
    glBindVertexArray(mesh->vao);
    // An opaque mesh has nothing to blend with: reading back what lies under it is wasted
    // bandwidth, which a tile-based GPU pays for most.
    const bool opaque = color.a >= kOpaque && opaqueTexture;
    // Blending is expected to be on when Draw is called and is on again afterwards; the front face
    // likewise goes back to counter-clockwise for whatever is drawn next.
    if (opaque) glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, mesh->count, GL_UNSIGNED_SHORT, nullptr);
    if (opaque) glEnable(GL_BLEND);
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    return true;
}

}  // namespace to

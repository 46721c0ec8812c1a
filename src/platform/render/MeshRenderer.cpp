/*
 * Settles which material a renderer is drawn with, on creation or at first use. Ensure picks a
 * shared one when a name and a library are both there, otherwise one of the renderer's own, and
 * the calls that return a material run it first. A renderer reset for reuse keeps its own material
 * for the next one.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/MaterialLibrary.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

void Describe(Material& m, const MeshRenderer& r) {
    m.SetShader(r.unlit ? MaterialShader::Unlit : MaterialShader::Lit);
    m.SetMainColor(r.color);
    if (!r.texture.empty()) m.SetMainTexture(r.texture);
}

}  // namespace

void MeshRenderer::OnCreate() {
    current.reset();
    Ensure();
}

void MeshRenderer::Ensure() const {
    if (current) return;
    MaterialLibrary* library = GetScene().Get<MaterialLibrary>();
    if (!material.empty() && library) {
        if (auto shared = library->Find(material)) {
            current = std::move(shared);
            own = false;
            return;
        }
        current = library->GetOrCreate(material);
        Describe(*current, *this);
        own = false;
        return;
    }
    // Also reached when a material is named but the scene has no library: the name is kept, yet
    // nothing is shared.
    const std::string& name = material.empty() ? Object().Name() : material;
    if (spare) {
        current = std::move(spare);
        current->Reset(name);
    } else {
        current = std::make_shared<Material>(name);
    }
    Describe(*current, *this);
    own = true;
}

bool MeshRenderer::ResetForReuse() {
    // Only a material nobody else holds may be written over.
    std::shared_ptr<Material> kept = own && current.use_count() == 1 ? std::move(current) : nullptr;
    *this = NewComponent<MeshRenderer>();
    // Set only now, since the assignment above replaces the fields, spare included.
    spare = std::move(kept);
    return true;
}

const Material& MeshRenderer::GetMaterial() const {
    Ensure();
    return *current;
}

Material& MeshRenderer::SharedMaterial() {
    Ensure();
    return *current;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (!m) return;
    current = std::move(m);
    own = false;
}

Material& MeshRenderer::MaterialInstance() {
    Ensure();
    if (!own) {
        // The copy leaves the shared material untouched, and own makes later calls return this
        // same copy.
        current = std::make_shared<Material>(*current);
        own = true;
    }
    return *current;
}

}  // namespace to

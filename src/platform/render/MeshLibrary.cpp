/*
 * Keeps meshes in a list searched by exact name, in which replacing a mesh keeps its place and
 * names stay unique.
 */
#include "platform/render/MeshLibrary.h"

namespace to {

MeshLibrary::MeshLibrary() {
    Add("box", BuildBoxMesh());
    Add("quad", BuildQuadMesh());
}

void MeshLibrary::Add(std::string name, MeshData mesh) {
    for (Entry& e : entries) {
        if (e.name == name) {
            e.mesh = std::move(mesh);
            return;
        }
    }
    // Growth may move the entries, so a pointer from Find must not be kept across adding a new
    // name.
    entries.push_back({std::move(name), std::move(mesh)});
}

const MeshData* MeshLibrary::Find(std::string_view name) const {
    for (const Entry& e : entries)
        if (e.name == name) return &e.mesh;
    return nullptr;
}

std::string MeshLibrary::Names() const {
    std::string names;
    for (const Entry& e : entries) {
        if (!names.empty()) names += ", ";
        names += e.name;
    }
    return names;
}

}  // namespace to

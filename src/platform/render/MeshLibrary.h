// The meshes a scene's MeshRenderers can name: the engine's "box" and "quad", and whatever the
// game adds at start-up. The app provides one to the scene; the renderer uploads each mesh the
// first time it is drawn (or prepared) and keeps it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/MeshData.h"

namespace to {

class MeshLibrary {
  public:
    MeshLibrary();
    // Adds or replaces the mesh of that name.
    void Add(std::string name, MeshData mesh);
    // The mesh of that name, or null.
    const MeshData* Find(std::string_view name) const;
    // Every name, in the order added, for error messages.
    std::string Names() const;

    struct Entry {
        std::string name;
        MeshData mesh;
    };
    const std::vector<Entry>& Entries() const { return entries; }

  private:
    std::vector<Entry> entries;
};

}  // namespace to

// Triangle meshes on the CPU side and the built-in shapes the scene can name: "box", "character",
// "coin" and "quad". Texture coordinates have v = 0 at the top row of the image.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace to {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;  // counter-clockwise triangles seen from outside

    // Adds a flat four-cornered face: corners in the order top-left, top-right, bottom-right,
    // bottom-left as seen from outside.
    void AddFace(const glm::vec3 (&corners)[4], const glm::vec3& normal, const glm::vec2 (&uvs)[4]);
};

// A 1 x 1 x 1 cube centred on the origin; every face shows the whole texture upright.
MeshData BuildBoxMesh();
// The six boxes of the character model, feet at y = 0, textured on the 64 x 64 skin layout.
MeshData BuildCharacterMesh();
// A disc of diameter 1 and thickness 0.15 standing in the x-y plane, its faces towards +z and -z.
MeshData BuildCoinMesh(int segments = 32);
// A 1 x 1 square in the x-y plane centred on the origin, facing +z.
MeshData BuildQuadMesh();
// The built-in mesh of that name; false for an unknown name.
bool BuildNamedMesh(std::string_view name, MeshData& out);

}  // namespace to

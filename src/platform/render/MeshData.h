// Triangle meshes on the CPU side and the engine's own shapes, "box" and "quad" (MeshLibrary
// names them). Texture coordinates have v = 0 at the top row of the image.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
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

// How a texture rectangle lies on a box face, every face seen from outside and never mirrored:
// the point of the rectangle at (s, t) in [0, 1]^2 (s from its left, t from its top) is
//   centre + half * (normal + right * (2s - 1) + down * (2t - 1)),
// with half = size / 2 and the products taken per axis.
struct BoxFaceAxes {
    std::array<int8_t, 3> normal, right, down;
};

// The six faces in the order +x, -x, +y, -y, +z, -z; the box faces +z (its front).
inline constexpr std::array<BoxFaceAxes, 6> kBoxFaceAxes = {{
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},   // +x: seen from +x, its left edge is at the front
    {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // -x: seen from -x, its right edge is at the front
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},     // +y: seen from above, its bottom edge at the front
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},   // -y: seen from below, its top edge at the front
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},    // +z: the front
    {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},  // -z: the back, seen from behind
}};

// Adds one face of a box of `size` centred on `centre`, showing the texture rectangle from
// `uvMin` (its top-left) to `uvMax`.
void AddBoxFace(MeshData& mesh, const glm::vec3& centre, const glm::vec3& size,
                const BoxFaceAxes& axes, const glm::vec2& uvMin, const glm::vec2& uvMax);

// A 1 x 1 x 1 cube centred on the origin; every face shows the whole texture upright.
MeshData BuildBoxMesh();
// A 1 x 1 square in the x-y plane centred on the origin, facing +z.
MeshData BuildQuadMesh();

}  // namespace to

/*
 * Adds the coin in three runs of vertices: front face, back face and rim. The runs share no
 * vertices, because the same edge point needs a different normal on a face and on the rim. Each
 * run notes the index of its first vertex before adding any, and its triangles count from there.
 */
#include "look/CoinMesh.h"

#include <cmath>

#include "platform/core/MathUtil.h"

namespace to {

MeshData BuildCoinMesh(int segments) {
    MeshData mesh;
    // Fewer than three corners enclose no area, so smaller and negative counts become 3.
    segments = segments < 3 ? 3 : segments;
    const float radius = 0.5f, halfDepth = 0.075f;
    // The two faces: a fan round a centre vertex each.
    for (int side = 0; side < 2; ++side) {
        const float z = side == 0 ? halfDepth : -halfDepth;
        const glm::vec3 normal(0.0f, 0.0f, side == 0 ? 1.0f : -1.0f);
        const auto centre = static_cast<uint16_t>(mesh.vertices.size());
        mesh.vertices.push_back({{0.0f, 0.0f, z}, normal, {0.5f, 0.5f}});
        // The first edge point is added again at i == segments, so the last triangle needs no
        // wrapped index. With 32 segments each face has 34 vertices.
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const float x = std::cos(a) * radius, y = std::sin(a) * radius;
            // The back face is seen mirrored, so its texture is mirrored back.
            const float u = 0.5f + (side == 0 ? x : -x);
            // v grows downwards: the top of the coin, y = 0.5, gets v = 0.
            mesh.vertices.push_back({{x, y, z}, normal, {u, 0.5f - y}});
        }
        for (int i = 0; i < segments; ++i) {
            const auto a = static_cast<uint16_t>(centre + 1 + i);
            const auto b = static_cast<uint16_t>(centre + 2 + i);
            if (side == 0) {
                mesh.indices.insert(mesh.indices.end(), {centre, a, b});
            } else {
                // Swapping two corners keeps the winding counter-clockwise as seen from -z,
                // matching its normal.
                mesh.indices.insert(mesh.indices.end(), {centre, b, a});
            }
        }
    }
    // The rim: a band of quads with outward normals.
    const auto rim = static_cast<uint16_t>(mesh.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 n(std::cos(a), std::sin(a), 0.0f);
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        // The seam has two pairs of points, with u = 0 and u = 1; sharing one pair would squeeze
        // the whole texture backwards into the last quad.
        mesh.vertices.push_back({n * radius + glm::vec3(0, 0, halfDepth), n, {u, 0.0f}});
        mesh.vertices.push_back({n * radius - glm::vec3(0, 0, halfDepth), n, {u, 1.0f}});
    }
    for (int i = 0; i < segments; ++i) {
        // Points alternate front and back, so quad 0 uses rim + 0 to rim + 3 and the next one
        // starts two further on.
        const auto f0 = static_cast<uint16_t>(rim + 2 * i), b0 = static_cast<uint16_t>(f0 + 1);
        const auto f1 = static_cast<uint16_t>(f0 + 2), b1 = static_cast<uint16_t>(f0 + 3);
        mesh.indices.insert(mesh.indices.end(), {f0, b0, b1, f0, b1, f1});
    }
    return mesh;
}

}  // namespace to

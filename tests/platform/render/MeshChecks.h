// What every mesh must satisfy, for the engine's meshes and the game's alike.
#pragma once

#include <gtest/gtest.h>

#include "platform/render/MeshData.h"

namespace to {

// Every triangle winds counter-clockwise seen from outside: its geometric normal agrees with
// its vertices' normals, which is what back-face culling relies on. Texture coordinates stay in
// the texture.
inline void ExpectOutwardTrianglesInsideTheTexture(const MeshData& mesh) {
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
        const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
        const MeshVertex& c = mesh.vertices.at(mesh.indices[i + 2]);
        const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(glm::dot(n, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    }
    for (const MeshVertex& v : mesh.vertices) {
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
        EXPECT_GE(v.uv.y, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
    }
}

}  // namespace to

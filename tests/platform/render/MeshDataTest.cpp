#include "platform/render/MeshData.h"

#include <gtest/gtest.h>

#include "platform/render/CharacterModel.h"

namespace to {
namespace {

class MeshDataTest : public ::testing::TestWithParam<const char*> {};

// Every triangle winds counter-clockwise seen from outside: its geometric normal agrees with
// its vertices' normals, which is what back-face culling relies on.
TEST_P(MeshDataTest, TrianglesFaceOutwardAndUvsStayInTheTexture) {
    MeshData mesh;
    ASSERT_TRUE(BuildNamedMesh(GetParam(), mesh));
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

INSTANTIATE_TEST_SUITE_P(BuiltIn, MeshDataTest,
                         ::testing::Values("box", "character", "coin", "quad"));

TEST(MeshNames, UnknownNameIsRefused) {
    MeshData mesh;
    EXPECT_FALSE(BuildNamedMesh("teapot", mesh));
}

TEST(CharacterMesh, StandsOnItsFeetAndMapsTheHeadFrontToItsSkinRectangle) {
    const MeshData mesh = BuildCharacterMesh();
    float lowest = 1e9f, highest = -1e9f;
    for (const MeshVertex& v : mesh.vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    EXPECT_NEAR(lowest, 0.0f, 1e-5f);
    EXPECT_NEAR(highest, 1.0f, 1e-5f);
    // The head's front face (part 0, face PosZ): its top-left corner, seen from the front, is
    // at the head's upper left (-x, +y) and takes the face rectangle's top-left texel.
    const CharacterFaceUV uv = GetCharacterFaceUV(CharacterPartId::Head, CharacterFace::PosZ);
    const MeshVertex& topLeft = mesh.vertices[size_t(int(CharacterFace::PosZ) * 4)];
    const CharacterPart& head = GetCharacterPart(CharacterPartId::Head);
    EXPECT_NEAR(topLeft.position.x, head.centre[0] - head.size[0] / 2, 1e-5f);
    EXPECT_NEAR(topLeft.position.y, head.centre[1] + head.size[1] / 2, 1e-5f);
    EXPECT_NEAR(topLeft.uv.x, static_cast<float>(uv.x) / 64.0f, 1e-6f);
    EXPECT_NEAR(topLeft.uv.y, static_cast<float>(uv.y) / 64.0f, 1e-6f);
}

}  // namespace
}  // namespace to

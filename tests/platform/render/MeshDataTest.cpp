#include "platform/render/MeshData.h"

#include <gtest/gtest.h>

#include "platform/render/MeshChecks.h"
#include "platform/render/MeshLibrary.h"

namespace to {
namespace {

class MeshDataTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MeshDataTest, TrianglesFaceOutwardAndUvsStayInTheTexture) {
    const MeshLibrary library;
    const MeshData* mesh = library.Find(GetParam());
    ASSERT_NE(mesh, nullptr);
    ExpectOutwardTrianglesInsideTheTexture(*mesh);
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, MeshDataTest, ::testing::Values("box", "quad"));

TEST(MeshLibrary, FindsWhatWasAddedAndRefusesUnknownNames) {
    MeshLibrary library;
    EXPECT_EQ(library.Find("teapot"), nullptr);
    MeshData teapot = BuildQuadMesh();
    teapot.vertices.resize(3);
    teapot.indices = {0, 1, 2};
    library.Add("teapot", teapot);
    ASSERT_NE(library.Find("teapot"), nullptr);
    EXPECT_EQ(library.Find("teapot")->indices.size(), 3u);
    // A second mesh of the same name takes the first one's place.
    library.Add("teapot", BuildBoxMesh());
    EXPECT_EQ(library.Find("teapot")->indices.size(), 36u);
    EXPECT_EQ(library.Names(), "box, quad, teapot");
}

}  // namespace
}  // namespace to

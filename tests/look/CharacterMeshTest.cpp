// The game's meshes: well formed, and the character's faces where the skin layout puts them.
#include "look/CharacterMesh.h"

#include <gtest/gtest.h>

#include "game/TallOrderGame.h"
#include "look/CharacterModel.h"
#include "platform/render/MeshChecks.h"
#include "platform/render/MeshLibrary.h"

namespace to {
namespace {

TEST(GameMeshes, TheGameAddsWellFormedMeshesUnderTheNamesItsScenesUse) {
    MeshLibrary library;
    TallOrderGame().RegisterMeshes(library);
    for (const char* name : {"box", "character", "coin", "quad"}) {
        SCOPED_TRACE(name);
        const MeshData* mesh = library.Find(name);
        ASSERT_NE(mesh, nullptr);
        ExpectOutwardTrianglesInsideTheTexture(*mesh);
    }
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

/*
 * Turns the table of character parts into one mesh, adding a textured box face for each side of
 * each part. The skin table and the box builder number their faces separately, so a compile-time
 * check ties the two orders together before the loop pairs them by index.
 */
#include "look/CharacterMesh.h"

#include "look/CharacterModel.h"

namespace to {
namespace {

// The skin layout and the engine's boxes must agree on how a face rectangle lies on its face.
constexpr bool SameAxes() {
    for (int f = 0; f < kCharacterFaceCount; ++f) {
        const CharacterFaceAxes& c = kCharacterFaceAxes[static_cast<size_t>(f)];
        const BoxFaceAxes& b = kBoxFaceAxes[static_cast<size_t>(f)];
        if (c.normal != b.normal || c.right != b.right || c.down != b.down) return false;
    }
    return true;
}
// A changed face order in either table stops the build here instead of putting skin rectangles on
// the wrong sides or turned round.
static_assert(kCharacterFaceCount == static_cast<int>(kBoxFaceAxes.size()) && SameAxes());

}  // namespace

MeshData BuildCharacterMesh() {
    MeshData mesh;
    const float texels = static_cast<float>(kCharacterTextureSize);
    for (const CharacterPart& part : kCharacterParts) {
        const glm::vec3 centre(part.centre[0], part.centre[1], part.centre[2]);
        const glm::vec3 size(part.size[0], part.size[1], part.size[2]);
        for (size_t f = 0; f < kBoxFaceAxes.size(); ++f) {
            const CharacterFaceUV& uv = part.faces[f];
            // Dividing by the texture size turns texels into 0 to 1 coordinates: on a 64-texel
            // skin, x = 8 and w = 8 give 0.125 to 0.25.
            const glm::vec2 uvMin(static_cast<float>(uv.x) / texels,
                                  static_cast<float>(uv.y) / texels);
            const glm::vec2 uvMax(static_cast<float>(uv.x + uv.w) / texels,
                                  static_cast<float>(uv.y + uv.h) / texels);
            AddBoxFace(mesh, centre, size, kBoxFaceAxes[f], uvMin, uvMax);
        }
    }
    return mesh;
}

}  // namespace to

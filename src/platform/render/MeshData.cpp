/*
 * Builds vertex and index lists for the named shapes. Box, character and quad are made of flat
 * four-cornered faces that all pass through MeshData::AddFace; box and character reach it through
 * AddBoxFace, which places corners from a face's axes. The coin writes its two fans and its rim
 * directly. Each step appends to the mesh and indexes from the vertex count it found, so shapes
 * can be joined in one list. Indices are 16-bit, which limits a mesh to 65536 vertices.
 */
#include "platform/render/MeshData.h"

#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/render/CharacterModel.h"

namespace to {
namespace {

glm::vec3 Axis(const std::array<int8_t, 3>& a) {
    return {static_cast<float>(a[0]), static_cast<float>(a[1]), static_cast<float>(a[2])};
}

// One box face laid out by the character model's face axes: (s, t) = (0, 0) is the top-left
// corner of the face seen from outside.
void AddBoxFace(MeshData& mesh, const glm::vec3& centre, const glm::vec3& size,
                const CharacterFaceAxes& axes, const glm::vec2& uvMin, const glm::vec2& uvMax) {
    const glm::vec3 half = size * 0.5f;
    const glm::vec3 n = Axis(axes.normal), r = Axis(axes.right), d = Axis(axes.down);
    auto corner = [&](float s, float t) {
        // Maps s and t from 0..1 to -1..1 along right and down, then scales per axis, so unequal
        // sides work. With size 1, normal (0, 0, 1), right (1, 0, 0) and down (0, -1, 0),
        // corner(0, 0) is centre + (-0.5, 0.5, 0.5), the top-left.
        return centre + half * (n + r * (2.0f * s - 1.0f) + d * (2.0f * t - 1.0f));
    };
    const glm::vec3 corners[4] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    // Must run in the same order as the corners, since AddFace pairs them by position.
    const glm::vec2 uvs[4] = {
        {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    mesh.AddFace(corners, n, uvs);
}

}  // namespace

void MeshData::AddFace(const glm::vec3 (&corners)[4], const glm::vec3& normal,
                       const glm::vec2 (&uvs)[4]) {
    // Read before the pushes, so it is the index of the first new vertex: with 8 vertices present,
    // the face adds indices 8, 11, 10, 8, 10, 9. Faces share no vertices, because each needs its
    // own normal and texture coordinates at an edge.
    const auto base = static_cast<uint16_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], normal, uvs[i]});
    // Top-left, bottom-left, bottom-right, then top-left, bottom-right, top-right: both
    // counter-clockwise seen from outside.
    const uint16_t order[6] = {0, 3, 2, 0, 2, 1};
    for (uint16_t o : order) indices.push_back(static_cast<uint16_t>(base + o));
}

MeshData BuildBoxMesh() {
    MeshData mesh;
    for (const CharacterFaceAxes& axes : kCharacterFaceAxes)
        AddBoxFace(mesh, glm::vec3(0.0f), glm::vec3(1.0f), axes, {0, 0}, {1, 1});
    return mesh;
}

MeshData BuildCharacterMesh() {
    MeshData mesh;
    const float texels = static_cast<float>(kCharacterTextureSize);
    for (const CharacterPart& part : kCharacterParts) {
        const glm::vec3 centre(part.centre[0], part.centre[1], part.centre[2]);
        const glm::vec3 size(part.size[0], part.size[1], part.size[2]);
        for (int f = 0; f < kCharacterFaceCount; ++f) {
            // The same f picks the rectangle and the axes, so a part's faces must be listed in the
            // order of kCharacterFaceAxes.
            const CharacterFaceUV& uv = part.faces[f];
            // Texels become fractions of the texture by one divisor for both axes, which takes the
            // texture as square. If it were 64 texels wide, x = 8 and w = 8 would span 0.125 to
            // 0.25.
            const glm::vec2 uvMin(static_cast<float>(uv.x) / texels,
                                  static_cast<float>(uv.y) / texels);
            const glm::vec2 uvMax(static_cast<float>(uv.x + uv.w) / texels,
                                  static_cast<float>(uv.y + uv.h) / texels);
            AddBoxFace(mesh, centre, size, kCharacterFaceAxes[f], uvMin, uvMax);
        }
    }
    return mesh;
}

MeshData BuildCoinMesh(int segments) {
    MeshData mesh;
    // Fewer than three segments would enclose no area. The result has 4 * segments + 6 vertices
    // and 12 * segments indices: 18 and 36 for three segments.
    segments = segments < 3 ? 3 : segments;
    const float radius = 0.5f, halfDepth = 0.075f;
    // The two faces: a fan round a centre vertex each.
    for (int side = 0; side < 2; ++side) {
        const float z = side == 0 ? halfDepth : -halfDepth;
        const glm::vec3 normal(0.0f, 0.0f, side == 0 ? 1.0f : -1.0f);
        const auto centre = static_cast<uint16_t>(mesh.vertices.size());
        mesh.vertices.push_back({{0.0f, 0.0f, z}, normal, {0.5f, 0.5f}});
        // Runs one past the last segment, repeating the first point, so the last triangle's centre
        // + 2 + i still names a vertex of this fan.
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const float x = std::cos(a) * radius, y = std::sin(a) * radius;
            // The back face is seen mirrored, so its texture is mirrored back.
            const float u = 0.5f + (side == 0 ? x : -x);
            // y grows upwards while v grows downwards, so the top of the coin, y = 0.5, takes v =
            // 0.
            mesh.vertices.push_back({{x, y, z}, normal, {u, 0.5f - y}});
        }
        for (int i = 0; i < segments; ++i) {
            const auto a = static_cast<uint16_t>(centre + 1 + i);
            const auto b = static_cast<uint16_t>(centre + 2 + i);
            // Rising angles run counter-clockwise seen from +z but clockwise seen from -z, so the
            // back swaps a and b to keep facing outwards.
            if (side == 0) {
                mesh.indices.insert(mesh.indices.end(), {centre, a, b});
            } else {
                mesh.indices.insert(mesh.indices.end(), {centre, b, a});
            }
        }
    }
    // The rim: a band of quads with outward normals.
    const auto rim = static_cast<uint16_t>(mesh.vertices.size());
    // The rim has its own vertices because its normals point away from the axis, not along z. The
    // closing pair repeats the first position with u = 1, so the last quad does not run the
    // texture backwards to 0.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 n(std::cos(a), std::sin(a), 0.0f);
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        mesh.vertices.push_back({n * radius + glm::vec3(0, 0, halfDepth), n, {u, 0.0f}});
        mesh.vertices.push_back({n * radius - glm::vec3(0, 0, halfDepth), n, {u, 1.0f}});
    }
    for (int i = 0; i < segments; ++i) {
        // Front and back vertices alternate, so one segment spans four consecutive indices. For i
        // = 0, counted from rim, the triangles are (0, 1, 3) and (0, 3, 2).
        const auto f0 = static_cast<uint16_t>(rim + 2 * i), b0 = static_cast<uint16_t>(f0 + 1);
        const auto f1 = static_cast<uint16_t>(f0 + 2), b1 = static_cast<uint16_t>(f0 + 3);
        mesh.indices.insert(mesh.indices.end(), {f0, b0, b1, f0, b1, f1});
    }
    return mesh;
}

MeshData BuildQuadMesh() {
    MeshData mesh;
    const glm::vec3 corners[4] = {
        {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.AddFace(corners, {0, 0, 1}, uvs);
    return mesh;
}

// Matches the name exactly, case included. A known name replaces all of `out`; an unknown one
// returns false and leaves it untouched.
bool BuildNamedMesh(std::string_view name, MeshData& out) {
    if (name == "box") {
        out = BuildBoxMesh();
    } else if (name == "character") {
        out = BuildCharacterMesh();
    } else if (name == "coin") {
        out = BuildCoinMesh();
    } else if (name == "quad") {
        out = BuildQuadMesh();
    } else {
        return false;
    }
    return true;
}

}  // namespace to

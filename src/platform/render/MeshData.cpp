#include "platform/render/MeshData.h"

namespace to {
namespace {

glm::vec3 Axis(const std::array<int8_t, 3>& a) {
    return {static_cast<float>(a[0]), static_cast<float>(a[1]), static_cast<float>(a[2])};
}

}  // namespace

void AddBoxFace(MeshData& mesh, const glm::vec3& centre, const glm::vec3& size,
                const BoxFaceAxes& axes, const glm::vec2& uvMin, const glm::vec2& uvMax) {
    const glm::vec3 half = size * 0.5f;
    const glm::vec3 n = Axis(axes.normal), r = Axis(axes.right), d = Axis(axes.down);
    auto corner = [&](float s, float t) {
        return centre + half * (n + r * (2.0f * s - 1.0f) + d * (2.0f * t - 1.0f));
    };
    const glm::vec3 corners[4] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    const glm::vec2 uvs[4] = {
        {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    mesh.AddFace(corners, n, uvs);
}

void MeshData::AddFace(const glm::vec3 (&corners)[4], const glm::vec3& normal,
                       const glm::vec2 (&uvs)[4]) {
    const auto base = static_cast<uint16_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], normal, uvs[i]});
    // Top-left, bottom-left, bottom-right, then top-left, bottom-right, top-right: both
    // counter-clockwise seen from outside.
    const uint16_t order[6] = {0, 3, 2, 0, 2, 1};
    for (uint16_t o : order) indices.push_back(static_cast<uint16_t>(base + o));
}

MeshData BuildBoxMesh() {
    MeshData mesh;
    for (const BoxFaceAxes& axes : kBoxFaceAxes)
        AddBoxFace(mesh, glm::vec3(0.0f), glm::vec3(1.0f), axes, {0, 0}, {1, 1});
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

}  // namespace to

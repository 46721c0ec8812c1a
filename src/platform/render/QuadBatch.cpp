#include "platform/render/QuadBatch.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/MathUtil.h"
#include "platform/render/RenderShaders.h"

namespace to {
namespace {

uint8_t Byte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

}  // namespace

QuadBatch::~QuadBatch() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
}

bool QuadBatch::Init(std::string* error) {
    if (!program.Build(kBatchVertexShader, kBatchFragmentShader, error)) return false;
    viewProjectionLocation = program.Uniform("uViewProjection");
    glUseProgram(program.Id());
    glUniform1i(program.Uniform("uTexture"), 0);
    vertices.reserve(kMaxQuads * 4);
    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        const auto b = static_cast<uint16_t>(q * 4);
        // Top-left, bottom-left, bottom-right; top-left, bottom-right, top-right.
        indices.insert(indices.end(),
                       {b, uint16_t(b + 3), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 1)});
    }
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kMaxQuads * 4 * sizeof(Vertex)), nullptr,
                 GL_STREAM_DRAW);
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void QuadBatch::Begin(const glm::mat4& vp) {
    Flush();
    viewProjection = vp;
}

void QuadBatch::Quad(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
                     const Color& color, GLuint tex) {
    const Color colors[4] = {color, color, color, color};
    Quad(corners, uvMin, uvMax, colors, tex);
}

void QuadBatch::Quad(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
                     const Color (&colors)[4], GLuint tex) {
    if (tex != texture || vertices.size() >= size_t(kMaxQuads) * 4) {
        Flush();
        texture = tex;
    }
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) {
        const Color& c = colors[i];
        vertices.push_back({corners[i], uvs[i], {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}});
    }
}

void QuadBatch::Flush() {
    if (vertices.empty()) return;
    glUseProgram(program.Id());
    glUniformMatrix4fv(viewProjectionLocation, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Orphaning the buffer lets the driver keep drawing the previous batch meanwhile.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kMaxQuads * 4 * sizeof(Vertex)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices.size() * sizeof(Vertex)),
                    vertices.data());
    glDrawElements(GL_TRIANGLES, GLsizei(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    ++drawCalls;
    vertices.clear();
}

}  // namespace to

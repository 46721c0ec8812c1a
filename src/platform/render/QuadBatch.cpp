/*
 * Gathers quads and glyphs into a list of vertices and draws them in as few calls as their state
 * allows. Push drops what is out of view and appends the rest; a change of texture, kind, camera
 * or blend mode, or a full list, makes Flush upload and draw what has gathered. Flush appends to
 * the current one of several vertex buffers, which BeginFrame rotates. Init must come first, Begin
 * must set the camera before quads are pushed, and the last quads wait until something flushes
 * them.
 */
#include "platform/render/QuadBatch.h"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/RenderShaders.h"

namespace to {

QuadBatch::~QuadBatch() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbos[0]) glDeleteBuffers(kBuffers, vbos.data());
    if (ibo) glDeleteBuffers(1, &ibo);
}

// Needs a current context. The sampler is set once here because a program keeps its uniform
// values; a shader that does not use uTexture reports a negative location and is skipped.
bool QuadBatch::Build(Shader& shader, const char* fragmentSource, std::string* error) {
    if (!shader.program.Build(kBatchVertexShader, fragmentSource, error)) return false;
    shader.viewProjection = shader.program.Uniform("uViewProjection");
    glUseProgram(shader.program.Id());
    if (GLint sampler = shader.program.Uniform("uTexture"); sampler >= 0) glUniform1i(sampler, 0);
    return true;
}

bool QuadBatch::Init(GLuint plainTex, std::string* error) {
    plainTexture = plainTex;
    if (!Build(textured, kBatchFragmentShader, error)) return false;
    if (!Build(plain, kPlainBatchFragmentShader, error)) return false;
    if (!Build(text, kTextBatchFragmentShader, error)) return false;
    vertices.reserve(kMaxQuads * 4);
    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    // The pattern is the same for every quad, so it is uploaded once and only vertices change
    // later. Quad 1 gets 4, 7, 6 and 4, 6, 5. Indices are 16 bits wide, so kMaxQuads cannot go
    // above 16384.
    for (int q = 0; q < kMaxQuads; ++q) {
        const auto b = static_cast<uint16_t>(q * 4);
        // Top-left, bottom-left, bottom-right; top-left, bottom-right, top-right.
        indices.insert(indices.end(),
                       {b, uint16_t(b + 3), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 1)});
    }
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(kBuffers, vbos.data());
    for (GLuint vbo : vbos) {
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, kBufferBytes, nullptr, GL_STREAM_DRAW);
    }
    glGenBuffers(1, &ibo);
    // The vertex array records this binding, so it has to be made while vao is bound; Flush then
    // gets the indices just by binding vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
    glBindVertexArray(0);
    return true;
}

void QuadBatch::BeginFrame() {
    // Must come before the switch, so that leftover quads go into the old frame's buffer and its
    // count of draw calls.
    Flush();
    current = (current + 1) % kBuffers;
    written = 0;
    drawCalls = 0;
}

void QuadBatch::Begin(const glm::mat4& vp) {
    // Waiting quads were placed for the old matrix, and a draw call has only one.
    Flush();
    viewProjection = vp;
}

void QuadBatch::Premultiplied(bool on) {
    if (on == premultiplied) return;
    // The blend function holds for a whole draw call, so the two modes cannot share a batch.
    Flush();
    premultiplied = on;
}

void QuadBatch::Quad(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
                     const Color& color, GLuint tex) {
    const Color colors[4] = {color, color, color, color};
    Quad(corners, uvMin, uvMax, colors, tex);
}

void QuadBatch::Quad(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
                     const Color (&colors)[4], GLuint tex) {
    Push(corners, uvMin, uvMax, colors, tex, false, 0.0f, 0.0f);
}

void QuadBatch::Glyph(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
                      const Color& color, float grow, float range, GLuint tex) {
    const Color colors[4] = {color, color, color, color};
    // Grow and range travel with each vertex, so glyphs that differ in them can still share a
    // batch.
    Push(corners, uvMin, uvMax, colors, tex, true, grow, range);
}

void QuadBatch::Push(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
                     const Color (&colors)[4], GLuint tex, bool glyph, float grow, float range) {
    // A quad wholly beyond one side of the view (a page scrolled off the screen) draws nothing,
    // and leaving it out also saves the texture change it would have flushed for.
    int beyond[4] = {};
    // Each counter tallies the corners beyond one side, and only four beyond the same side prove
    // the quad invisible. A quad spanning the view, with two corners off the left and two off the
    // right, is kept. Comparing with w avoids a division that fails when w is zero.
    for (const glm::vec3& c : corners) {
        const glm::vec4 p = viewProjection * glm::vec4(c, 1.0f);
        beyond[0] += p.x < -p.w;
        beyond[1] += p.x > p.w;
        beyond[2] += p.y < -p.w;
        beyond[3] += p.y > p.w;
    }
    for (int n : beyond)
        if (n == 4) return;
    if (tex != texture || glyph != glyphs || vertices.size() >= size_t(kMaxQuads) * 4) {
        Flush();
        texture = tex;
        glyphs = glyph;
    }
    // Corners run top-left, top-right, bottom-right, bottom-left, the order the index pattern in
    // Init relies on.
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) {
        const Color& c = colors[i];
        const Vertex v{corners[i],
                       uvs[i],
                       {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)},
                       {range, grow}};
        // A single translucent vertex makes the whole batch blend.
        opaque = opaque && v.color[3] == 255;
        vertices.push_back(v);
    }
}

void QuadBatch::Flush() {
    if (vertices.empty()) return;
    const GLsizeiptr bytes = GLsizeiptr(vertices.size() * sizeof(Vertex));
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbos[size_t(current)]);
    // A batch is written in one piece, so kBufferBytes must hold at least a full one.
    if (written + bytes > kBufferBytes) {
        // More quads than a frame's buffer holds: start it afresh (the driver hands over new
        // storage while the old one is drawn from).
        glBufferData(GL_ARRAY_BUFFER, kBufferBytes, nullptr, GL_STREAM_DRAW);
        written = 0;
    }
    // Unsynchronised: this part of the buffer has not been drawn from since this buffer's
    // previous frame.
    void* to = glMapBufferRange(
        GL_ARRAY_BUFFER, written, bytes,
        GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (to) {
        std::memcpy(to, vertices.data(), size_t(bytes));
        glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    // Offsets start at this batch's first byte, so index 0 means its first vertex and the same
    // indices serve every batch. With 3200 bytes already written, positions are read from 3200
    // onwards. The pointers therefore have to be set again on each flush.
    auto at = [&](size_t field) { return reinterpret_cast<void*>(size_t(written) + field); };
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    // Normalised: bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          at(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, distance)));
    written += bytes;

    // A plain quad has nothing to fetch, and an opaque plain one (a background) nothing to blend
    // with: a full-screen fill is the cheapest one the GPU can do.
    const bool isPlain = texture == plainTexture && !glyphs;
    const bool unblended = isPlain && opaque;
    const Shader& shader = glyphs ? text : isPlain ? plain : textured;
    glUseProgram(shader.program.Id());
    glUniformMatrix4fv(shader.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    if (!isPlain) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    // Blending is expected to be on when Flush is called, and is turned back on after the draw.
    if (unblended) glDisable(GL_BLEND);
    if (premultiplied && !unblended)
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Four vertices make six indices: 12 vertices, or three quads, draw 18.
    glDrawElements(GL_TRIANGLES, GLsizei(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    if (unblended) glEnable(GL_BLEND);
    // Puts back the function for straight alpha, which batches that are not premultiplied use
    // without setting it themselves.
    if (premultiplied && !unblended)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
    ++drawCalls;
    vertices.clear();
    // An empty batch counts as opaque until a translucent vertex arrives.
    opaque = true;
}

}  // namespace to

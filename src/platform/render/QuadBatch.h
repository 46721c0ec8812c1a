// Collects textured, coloured quads and draws them in as few calls as the texture changes allow:
// the interface, text, sprites, particles and overlays all go through it.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/GlProgram.h"

namespace to {

class QuadBatch {
  public:
    QuadBatch() = default;
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    bool Init(std::string* error);
    // Starts drawing with this transform; flushes what was pending under the previous one.
    void Begin(const glm::mat4& viewProjection);
    // Corners top-left, top-right, bottom-right, bottom-left with one colour each; uv of the
    // top-left and bottom-right corners.
    void Quad(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
              const Color (&colors)[4], GLuint texture);
    void Quad(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax, const Color& color,
              GLuint texture);
    // Draws everything pending.
    void Flush();
    int DrawCalls() const { return drawCalls; }
    void ResetStats() { drawCalls = 0; }

  private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        uint8_t color[4];
    };
    static constexpr int kMaxQuads = 2048;

    GlProgram program;
    GLint viewProjectionLocation = -1;
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::vector<Vertex> vertices;
    GLuint texture = 0;
    glm::mat4 viewProjection{1.0f};
    int drawCalls = 0;
};

}  // namespace to

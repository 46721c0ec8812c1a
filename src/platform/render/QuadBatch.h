// Collects textured, coloured quads and draws them in as few calls as the texture changes allow:
// the interface, text, sprites, particles and overlays all go through it.
#pragma once

#include <epoxy/gl.h>

#include <array>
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

    // `plainTexture` is the 1x1 white texture: quads drawn with it skip the texture fetch, and
    // opaque ones skip blending too.
    bool Init(GLuint plainTexture, std::string* error);
    // Called once a frame before the first quad: moves on to the next of the streaming buffers.
    void BeginFrame();
    // Starts drawing with this transform; flushes what was pending under the previous one.
    void Begin(const glm::mat4& viewProjection);
    // Corners top-left, top-right, bottom-right, bottom-left with one colour each; uv of the
    // top-left and bottom-right corners.
    void Quad(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
              const Color (&colors)[4], GLuint texture);
    void Quad(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax, const Color& color,
              GLuint texture);
    // A glyph from a distance atlas whose texel range stands for `range` atlas pixels, grown
    // `grow` atlas pixels beyond its outline (0 for the glyph itself, a ring's width for its
    // ring).
    void Glyph(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax, const Color& color,
               float grow, float range, GLuint texture);
    // Quads whose texture holds colour already multiplied by its alpha (a picture drawn into a
    // texture with the usual blending) are blended as such; flushes when it changes.
    void Premultiplied(bool on);
    const glm::mat4& ViewProjection() const { return viewProjection; }
    // Draws everything pending.
    void Flush();
    int DrawCalls() const { return drawCalls; }

  private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        uint8_t color[4];
        float distance[2];  // glyphs only: atlas pixels of the texel range, and grown
    };
    static constexpr int kMaxQuads = 2048;
    // Vertex buffers written in turn, one a frame, so that a frame never overwrites vertices a
    // frame still in flight reads; each holds a frame's worth of quads.
    static constexpr int kBuffers = 3;
    static constexpr GLsizeiptr kBufferBytes = GLsizeiptr(kMaxQuads) * 4 * sizeof(Vertex);

    struct Shader {
        GlProgram program;
        GLint viewProjection = -1;
    };
    bool Build(Shader& shader, const char* fragmentSource, std::string* error);
    void Push(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
              const Color (&colors)[4], GLuint texture, bool glyph, float grow, float range);

    Shader textured, plain, text;
    GLuint vao = 0, ibo = 0;
    std::array<GLuint, kBuffers> vbos{};
    int current = 0;         // the buffer this frame writes
    GLsizeiptr written = 0;  // bytes of it used so far this frame
    std::vector<Vertex> vertices;
    GLuint texture = 0, plainTexture = 0;
    bool opaque = true;   // every pending vertex has full alpha
    bool glyphs = false;  // the pending quads are glyphs
    bool premultiplied = false;
    glm::mat4 viewProjection{1.0f};
    int drawCalls = 0;
};

}  // namespace to

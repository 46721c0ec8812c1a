// A linked GLSL ES 3.00 program and its uniform locations.
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace to {

class GlProgram {
  public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; false with the driver's log in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string* error);
    GLuint Id() const { return program; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

  private:
    GLuint program = 0;
};

}  // namespace to

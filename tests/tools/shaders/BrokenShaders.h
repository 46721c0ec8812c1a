// Shaders that a desktop driver may take but GLSL ES 3.00 refuses, beside one that is fine: the
// shader check must name the two broken ones and pass over the good one.
#pragma once

namespace to::test {

inline constexpr const char* kGoodVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
void main() {
    gl_Position = vec4(aPosition, 1.0);
}
)";

// ES has no implicit int to float conversion.
inline constexpr const char* kIntToFloatFragmentShader = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() {
    float level = 1;
    fragColor = vec4(level);
}
)";

// An ES fragment shader has no default precision for floats.
inline constexpr const char* kNoPrecisionFragmentShader = R"(#version 300 es
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";

}  // namespace to::test

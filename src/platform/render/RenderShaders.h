// The renderer's GLSL ES 3.00 shaders.
#pragma once

namespace to {

// Meshes: "_Color" x "_MainTex", lit by one directional light plus the ambient colour, or unlit.
inline constexpr const char* kMeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;  // towards the light, unit length
uniform vec3 uLightColor;      // colour times intensity
uniform float uLit;
out vec3 vLight;
out vec2 vUv;
void main() {
    // Lit once a corner: the meshes have one normal a face, so a pixel's own sum would be the
    // same, at a screen's worth of work more.
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 light = uAmbient + uLightColor * max(dot(n, uLightDirection), 0.0);
    vLight = mix(vec3(1.0), light, uLit);
    vUv = aUv;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kMeshFragmentShader = R"(#version 300 es
precision mediump float;
in vec3 vLight;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
    vec4 albedo = uColor * texture(uTexture, vUv);
    fragColor = vec4(albedo.rgb * vLight + uEmission, albedo.a);
}
)";

// Quads of the interface, text, sprites, particles and overlays: texture x vertex colour.
inline constexpr const char* kBatchVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aDistance;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vDistance;
void main() {
    vUv = aUv;
    vColor = aColor;
    vDistance = aDistance;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kBatchFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// Glyphs from a distance atlas in the vertex colour, grown `vDistance.y` atlas pixels beyond
// their outline (a ring is the glyph grown, drawn under the glyph itself); `vDistance.x` is the
// atlas pixels the texel range stands for. The edge is smoothed over one screen pixel, which the
// derivatives of the atlas position give at any scale or slant. High precision: a position in
// a large atlas has no fraction left in a half float.
inline constexpr const char* kTextBatchFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vDistance;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    float inside = (texture(uTexture, vUv).r - 0.5) * vDistance.x + vDistance.y;
    vec2 texel = vUv * vec2(textureSize(uTexture, 0));
    float perPixel = max(0.5 * (length(dFdx(texel)) + length(dFdy(texel))), 1e-4);
    fragColor = vec4(vColor.rgb, vColor.a * clamp(inside / perPixel + 0.5, 0.0, 1.0));
}
)";

// Untextured quads (plain rectangles, gradients): the vertex colour alone.
inline constexpr const char* kPlainBatchFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

}  // namespace to

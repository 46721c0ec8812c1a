// The blocky character model: six boxes and where each of their faces sits in the 64 x 64 skin
// texture ("char64"). The mesh builder and the skin texture generator both read this table.
#pragma once

#include <array>
#include <cstdint>

namespace to {

// One texel of the skin texture covers 0.025 x 0.025 scene units on every face, so a box of
// w x h x d texels measures w/40 x h/40 x d/40 units and no face looks stretched.
inline constexpr int kCharacterTextureSize = 64;
inline constexpr float kCharacterTexelSize = 0.025f;

// Face order of every per-face table below. The model faces +z: PosZ is the front (the face on
// the head), NegZ the back, PosY the top. The character's own left side is at +x.
enum class CharacterFace : uint8_t { PosX = 0, NegX = 1, PosY = 2, NegY = 3, PosZ = 4, NegZ = 5 };
inline constexpr int kCharacterFaceCount = 6;

// A face's rectangle in texture pixels: origin at the top-left pixel of the PNG, x to the right,
// y downwards (flip v on upload if the sampler's origin is bottom-left).
struct CharacterFaceUV {
    int x, y, w, h;
};

// How a face rectangle lies on its box face, every face seen from outside and never mirrored:
// the point of the rectangle at (s, t) in [0, 1]^2 (s from its left, t from its top) is
//   centre + half * (normal + right * (2s - 1) + down * (2t - 1)),
// with half = size / 2 and the products taken per axis.
struct CharacterFaceAxes {
    std::array<int8_t, 3> normal, right, down;
};

inline constexpr std::array<CharacterFaceAxes, kCharacterFaceCount> kCharacterFaceAxes = {{
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},   // PosX: seen from +x, its left edge is at the front
    {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // NegX: seen from -x, its right edge is at the front
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},     // PosY: seen from above, its bottom edge at the front
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},   // NegY: seen from below, its top edge at the front
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},    // PosZ: the front, seen from before the character
    {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},  // NegZ: the back, seen from behind
}};

enum class CharacterPartId : uint8_t { Head, Body, LeftArm, RightArm, LeftLeg, RightLeg };
inline constexpr int kCharacterPartCount = 6;

struct CharacterPart {
    const char* name;
    std::array<float, 3> size;    // scene units
    std::array<float, 3> centre;  // scene units, feet at y = 0, the stack axis through x = z = 0
    std::array<CharacterFaceUV, kCharacterFaceCount> faces;  // in CharacterFace order
};

// The faces of a w x h x d texel box unfolded as a cross whose top-left corner is (x, y):
//
//          d     w     d     w
//       +-----+-----+-----+-----+
//     d |     | PosY| NegY|     |        PosY and NegY sit on the front's top edge and the
//       +-----+-----+-----+-----+        PosX face's top edge; the four side faces run round
//     h | NegX| PosZ| PosX| NegZ |       the box, so a band painted across that row is
//       +-----+-----+-----+-----+        unbroken all the way round, the seam included.
//
constexpr std::array<CharacterFaceUV, kCharacterFaceCount> CharacterBoxNet(int x, int y, int w,
                                                                           int h, int d) {
    return {{
        {x + d + w, y + d, d, h},      // PosX
        {x, y + d, d, h},              // NegX
        {x + d, y, w, d},              // PosY
        {x + d + w, y, w, d},          // NegY
        {x + d, y + d, w, h},          // PosZ
        {x + 2 * d + w, y + d, w, h},  // NegZ
    }};
}

// The char64 layout, in texels. Both arms share one net and so do both legs, so a limb looks
// the same on its inner and its outer side.
//
//   x=0                  40                    64
// y=0 +-----------------------------------+-----+
//     | head 16w 14h 12d, net 56 x 26     |     |  (x 56 to 63 unused)
//  26 +-------------------+---------------+-----+
//     | body 12w 14h 8d,  | arm 5w 13h 6d, net 22 x 19
//     | net 40 x 22       |
//  45 |                   +---------------------+
//     |                   | leg 6w 12h 6d, net 24 x 18
//  48 +-------------------+
//     | unused            |
//  64 +-------------------+---------------------+
//
struct CharacterNet {
    int x, y;     // top-left corner of the unfolded box in the texture
    int w, h, d;  // box size in texels: width (x), height (y), depth (z)
};

inline constexpr CharacterNet kCharacterHeadNet = {0, 0, 16, 14, 12};
inline constexpr CharacterNet kCharacterBodyNet = {0, 26, 12, 14, 8};
inline constexpr CharacterNet kCharacterArmNet = {40, 26, 5, 13, 6};
inline constexpr CharacterNet kCharacterLegNet = {40, 45, 6, 12, 6};

constexpr std::array<CharacterFaceUV, kCharacterFaceCount> CharacterNetFaces(CharacterNet n) {
    return CharacterBoxNet(n.x, n.y, n.w, n.h, n.d);
}

constexpr std::array<float, 3> CharacterNetSize(CharacterNet n) {
    return {static_cast<float>(n.w) * kCharacterTexelSize,
            static_cast<float>(n.h) * kCharacterTexelSize,
            static_cast<float>(n.d) * kCharacterTexelSize};
}

// About 1.0 tall and 0.55 wide: legs 0.30, body 0.35, head 0.35; the arms hang from the
// shoulders at the top of the body, the legs stand side by side under it.
inline constexpr std::array<CharacterPart, kCharacterPartCount> kCharacterParts = {{
    {"head",
     CharacterNetSize(kCharacterHeadNet),
     {0.0f, 0.825f, 0.0f},
     CharacterNetFaces(kCharacterHeadNet)},
    {"body",
     CharacterNetSize(kCharacterBodyNet),
     {0.0f, 0.475f, 0.0f},
     CharacterNetFaces(kCharacterBodyNet)},
    {"left_arm",
     CharacterNetSize(kCharacterArmNet),
     {0.2125f, 0.4875f, 0.0f},
     CharacterNetFaces(kCharacterArmNet)},
    {"right_arm",
     CharacterNetSize(kCharacterArmNet),
     {-0.2125f, 0.4875f, 0.0f},
     CharacterNetFaces(kCharacterArmNet)},
    {"left_leg",
     CharacterNetSize(kCharacterLegNet),
     {0.075f, 0.15f, 0.0f},
     CharacterNetFaces(kCharacterLegNet)},
    {"right_leg",
     CharacterNetSize(kCharacterLegNet),
     {-0.075f, 0.15f, 0.0f},
     CharacterNetFaces(kCharacterLegNet)},
}};

constexpr bool CharacterNetFits(CharacterNet n) {
    return n.x >= 0 && n.y >= 0 && n.x + 2 * (n.w + n.d) <= kCharacterTextureSize &&
           n.y + n.d + n.h <= kCharacterTextureSize;
}
static_assert(CharacterNetFits(kCharacterHeadNet) && CharacterNetFits(kCharacterBodyNet) &&
              CharacterNetFits(kCharacterArmNet) && CharacterNetFits(kCharacterLegNet));

constexpr const CharacterPart& GetCharacterPart(CharacterPartId id) {
    return kCharacterParts[static_cast<int>(id)];
}

constexpr CharacterFaceUV GetCharacterFaceUV(CharacterPartId part, CharacterFace face) {
    return GetCharacterPart(part).faces[static_cast<int>(face)];
}

}  // namespace to

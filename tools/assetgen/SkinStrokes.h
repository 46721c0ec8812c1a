// Building blocks shared by the skin designs: palettes, faces, eyes, the plain human figure
// and whole-body patterns. Head front faces are 16 x 14 texels; x 7 and 8 are the middle.
#pragma once

#include <cstdint>

#include "Area.h"
#include "Rgba.h"
#include "SkinCanvas.h"

namespace to::assetgen {

namespace palette {
inline constexpr Rgba kInk = Hex(0x1b1b22);
inline constexpr Rgba kWhite = Hex(0xf5f5f2);
inline constexpr Rgba kSkin = Hex(0xf1c49d);
inline constexpr Rgba kSkinShade = Hex(0xd9a47c);
inline constexpr Rgba kCheek = Hex(0xf08e8e);
inline constexpr Rgba kMouth = Hex(0x8a3b3b);
inline constexpr Rgba kGold = Hex(0xf4c430);
inline constexpr Rgba kGoldDark = Hex(0xb8860b);
inline constexpr Rgba kLeaf = Hex(0x3f9b35);
inline constexpr Rgba kLeafDark = Hex(0x2b6e25);
}  // namespace palette

// Solid round eyes with a one-texel shine, at rows y and y + 1 (x 4-5 and 10-11).
void DotEyes(Area face, int y, Rgba colour);
// White eyes with pupils towards the nose, rows y and y + 1.
void WhiteEyes(Area face, int y, Rgba pupil);
// Eyes three texels tall with a coloured iris, for animals and masks.
void IrisEyes(Area face, int y, Rgba white, Rgba iris);
// A small smile: corners at row y, the bottom of the curve at y + 1.
void Smile(Area face, int y, Rgba colour);
// Two pink cheek dots below the eyes.
void Cheeks(Area face, int y, Rgba colour);

struct Person {
    Rgba skin = palette::kSkin;
    Rgba hair = Hex(0x4a2f1b);
    Rgba shirt = Hex(0x3a7bd5);
    Rgba sleeve = Hex(0x3a7bd5);
    Rgba hand = palette::kSkin;
    Rgba pants = Hex(0x2f3b52);
    Rgba shoes = Hex(0x2a2a2a);
    int hairBack = 9;  // rows of hair down the back of the head
    int handRows = 3;
    int shoeRows = 2;
    bool face = true;  // eyes, smile and cheeks on the head front
};

// A plain figure: hair on top and at the back, a face, shirt, sleeves with hands, trousers and
// shoes. Designs paint their costume over it.
void PaintPerson(SkinCanvas& s, const Person& p);

// The whole figure in one colour with a texture grain; the base of fruit, balls and creatures.
void PaintAll(SkinCanvas& s, Rgba colour, int grain, uint32_t seed);

// Hands and feet of a creature: the last rows of the arm and leg sides and their bottoms.
void Paws(SkinCanvas& s, Rgba hands, int handRows, Rgba feet, int footRows);

// A cute face for objects and food: dot eyes and a smile, optionally cheeks.
void ObjectFace(Area face, int eyeRow, Rgba ink, bool cheeks);

// Scattered round spots of radius r over the area, placed by seed.
void Spots(Area a, int count, float r, Rgba c, uint32_t seed);

}  // namespace to::assetgen

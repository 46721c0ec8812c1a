// The 64 x 64 skin texture seen as the character's boxes: hands out the face areas of the
// char64 layout, so skins are painted part by part and face by face.
#pragma once

#include "Area.h"
#include "Image.h"
#include "look/CharacterModel.h"

namespace to::assetgen {

// The four nets of the layout; each arm and each leg of the model shares its pair's net.
enum class Net { Head, Body, Arm, Leg };

class SkinCanvas {
  public:
    SkinCanvas();

    Area Face(Net net, CharacterFace face);
    Area Front(Net net) { return Face(net, CharacterFace::PosZ); }
    Area Back(Net net) { return Face(net, CharacterFace::NegZ); }
    Area Top(Net net) { return Face(net, CharacterFace::PosY); }
    Area Bottom(Net net) { return Face(net, CharacterFace::NegY); }
    // The four side faces side by side, NegX, PosZ, PosX, NegZ: a row painted across it runs
    // unbroken round the box.
    Area Ring(Net net);
    // Where the front face starts inside Ring(net).
    int RingFrontX(Net net) const { return NetOf(net).d; }
    int RingBackX(Net net) const { return 2 * NetOf(net).d + NetOf(net).w; }

    // Every face of the net.
    void Fill(Net net, Rgba c);
    // Rows y to y + rows - 1 of the four side faces, counted from their top.
    void Band(Net net, int y, int rows, Rgba c);
    // Varies every face of the net a little, for fabric and fur.
    void Grain(Net net, int percent, uint32_t seed);

    // Spreads the painted texels two texels into the unused ones around the nets, so a
    // filtering sampler never pulls transparent black into a face's edge.
    void BleedEdges();

    const Image& Picture() const { return image; }

    static CharacterNet NetOf(Net net);

  private:
    Image image;
};

}  // namespace to::assetgen

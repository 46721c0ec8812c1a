// Face look-ups on the char64 layout.
#include "SkinCanvas.h"

#include <utility>

namespace to::assetgen {

// Maps a net and a face to a rectangle of one shared image and hands it out as an Area, through
// which all painting reaches that image. Fill, Band and Grain are built on these areas. BleedEdges
// works on the whole image and belongs after the last stroke, as it copies the colours it finds.
SkinCanvas::SkinCanvas() : image(kCharacterTextureSize, kCharacterTextureSize) {}

CharacterNet SkinCanvas::NetOf(Net net) {
    switch (net) {
        case Net::Head:
            return kCharacterHeadNet;
        case Net::Body:
            return kCharacterBodyNet;
        case Net::Arm:
            return kCharacterArmNet;
        case Net::Leg:
            return kCharacterLegNet;
    }
    return kCharacterHeadNet;
}

Area SkinCanvas::Face(Net net, CharacterFace face) {
    // The enum value is the index, so CharacterFace must keep the order of the face table.
    const CharacterFaceUV r = CharacterNetFaces(NetOf(net))[static_cast<int>(face)];
    return Area(image, r.x, r.y, r.w, r.h);
}

Area SkinCanvas::Ring(Net net) {
    const CharacterNet n = NetOf(net);
    // The sides start d rows below the net's top. For the head, 16 wide and 12 deep, the ring is
    // 56 x 14.
    return Area(image, n.x, n.y + n.d, 2 * (n.w + n.d), n.h);
}

void SkinCanvas::Fill(Net net, Rgba c) {
    Ring(net).Fill(c);
    Top(net).Fill(c);
    Bottom(net).Fill(c);
}

void SkinCanvas::Band(Net net, int y, int rows, Rgba c) {
    Ring(net).Rect(0, y, Ring(net).W(), rows, c);
}

void SkinCanvas::Grain(Net net, int percent, uint32_t seed) {
    // Uses three seeds in a row, seed to seed + 2.
    Ring(net).Grain(percent, seed);
    Top(net).Grain(percent, seed + 1);
    Bottom(net).Grain(percent, seed + 2);
}

void SkinCanvas::BleedEdges() {
    for (int pass = 0; pass < 2; ++pass) {
        // Reading from a copy limits each pass to one texel; read in place, a colour would run on
        // along the row.
        const Image before = image;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                if (before.Get(x, y).a != 0) continue;
                for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    const Rgba n = before.Get(x + dx, y + dy);
                    if (n.a == 255) {
                        image.Set(x, y, n);
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace to::assetgen

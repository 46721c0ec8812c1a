// Shared strokes of the skin designs.
#include "SkinStrokes.h"

#include "NoiseSource.h"

namespace to::assetgen {

// Paints reusable parts, from single eyes up to whole figures, for designs to build on. The face
// helpers take a head front and mirror their shapes about its middle, so x on the left pairs with
// 15 - x on the right. The figure helpers fill whole nets first and add bands and details over
// them, which means a design's own strokes must come after.
void DotEyes(Area face, int y, Rgba colour) {
    face.Rect(4, y, 2, 2, colour);
    face.Rect(10, y, 2, 2, colour);
    face.Px(4, y, palette::kWhite);
    face.Px(10, y, palette::kWhite);
}

// Pupils take the inner column of each white, 5 and 10, and so must be painted after the whites.
void WhiteEyes(Area face, int y, Rgba pupil) {
    face.Rect(3, y, 3, 2, palette::kWhite);
    face.Rect(10, y, 3, 2, palette::kWhite);
    face.Rect(5, y, 1, 2, pupil);
    face.Rect(10, y, 1, 2, pupil);
}

void IrisEyes(Area face, int y, Rgba white, Rgba iris) {
    face.Rect(3, y, 3, 3, white);
    face.Rect(10, y, 3, 3, white);
    face.Rect(4, y, 2, 3, iris);
    face.Rect(10, y, 2, 3, iris);
    // Pupils fill the lower two rows of the iris, leaving its top row free for the shine.
    face.Rect(5, y + 1, 1, 2, palette::kInk);
    face.Rect(10, y + 1, 1, 2, palette::kInk);
    face.Px(4, y, Lighter(iris, 60));
    face.Px(10, y, Lighter(iris, 60));
}

void Smile(Area face, int y, Rgba colour) {
    face.Px(6, y, colour);
    face.Px(9, y, colour);
    face.Rect(7, y + 1, 2, 1, colour);
}

void Cheeks(Area face, int y, Rgba colour) {
    face.Rect(2, y, 2, 1, colour);
    face.Rect(12, y, 2, 1, colour);
}

void PaintPerson(SkinCanvas& s, const Person& p) {
    s.Fill(Net::Head, p.skin);
    s.Top(Net::Head).Fill(p.hair);
    s.Band(Net::Head, 0, 2, p.hair);
    Area ring = s.Ring(Net::Head);
    // Hair comes further down at the back and over the ears.
    ring.Rect(s.RingBackX(Net::Head), 0, 16, p.hairBack, p.hair);
    // Ring columns 0 to 11 and 28 to 39 are the head's two sides; the front lies between them and
    // the back starts at 40.
    ring.Rect(0, 0, 12, 4, p.hair);
    ring.Rect(28, 0, 12, 4, p.hair);
    // Two more rows at the ends that touch the back, columns 0 to 4 and 35 to 39.
    ring.Rect(0, 4, 5, 2, p.hair);
    ring.Rect(35, 4, 5, 2, p.hair);
    Area front = s.Front(Net::Head);
    front.Rect(0, 2, 4, 1, p.hair);
    front.Rect(12, 2, 4, 1, p.hair);
    if (p.face) {
        WhiteEyes(front, 6, palette::kInk);
        Smile(front, 10, palette::kMouth);
        // 120 of 256 is a little under half way to the cheek colour: with the default skin, green
        // goes from 196 to 171.
        Cheeks(front, 9, Mix(p.skin, palette::kCheek, 120));
    }
    s.Fill(Net::Body, p.shirt);
    s.Fill(Net::Arm, p.sleeve);
    // Arm sides are 13 rows tall, so three hand rows start at row 10; leg sides have 12.
    s.Band(Net::Arm, 13 - p.handRows, p.handRows, p.hand);
    s.Bottom(Net::Arm).Fill(p.hand);
    s.Fill(Net::Leg, p.pants);
    s.Band(Net::Leg, 12 - p.shoeRows, p.shoeRows, p.shoes);
    s.Bottom(Net::Leg).Fill(p.shoes);
    // Comes after the shoes, so they get the grain too, while head and hands stay flat.
    s.Grain(Net::Body, 3, 11);
    s.Grain(Net::Leg, 3, 12);
}

void PaintAll(SkinCanvas& s, Rgba colour, int grain, uint32_t seed) {
    for (Net n : {Net::Head, Net::Body, Net::Arm, Net::Leg}) {
        s.Fill(n, colour);
        // Grain uses three seeds in a row; steps of 7 keep those of different nets apart.
        if (grain > 0) s.Grain(n, grain, seed + static_cast<uint32_t>(n) * 7);
    }
}

void Paws(SkinCanvas& s, Rgba hands, int handRows, Rgba feet, int footRows) {
    s.Band(Net::Arm, 13 - handRows, handRows, hands);
    s.Bottom(Net::Arm).Fill(hands);
    s.Band(Net::Leg, 12 - footRows, footRows, feet);
    s.Bottom(Net::Leg).Fill(feet);
}

// Rows follow from eyeRow: eyes on 0 and 1, cheeks on 2, smile on 3 and 4 below it.
void ObjectFace(Area face, int eyeRow, Rgba ink, bool cheeks) {
    DotEyes(face, eyeRow, ink);
    Smile(face, eyeRow + 3, ink);
    if (cheeks) Cheeks(face, eyeRow + 2, palette::kCheek);
}

void Spots(Area a, int count, float r, Rgba c, uint32_t seed) {
    NoiseSource rng(seed);
    for (int i = 0; i < count; ++i) {
        // A draw becomes a fraction from 0 to 0.999 of the width: 500 on a width of 16 gives 8.
        // Centres stay inside the area, though a spot's rim can reach past it.
        const float cx =
            static_cast<float>(rng.Next() % 1000) / 1000.0f * static_cast<float>(a.W());
        const float cy =
            static_cast<float>(rng.Next() % 1000) / 1000.0f * static_cast<float>(a.H());
        a.Ellipse(cx, cy, r, r, c);
    }
}

}  // namespace to::assetgen

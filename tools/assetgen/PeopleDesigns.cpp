// Skins of people and costumes: ninjas, a robber, heroes, a geisha, a samurai, the Halloween
// crowd, skeletons and a sports jersey.
#include <utility>

#include "NoiseSource.h"
#include "SkinDesign.h"
#include "SkinStrokes.h"

namespace to::assetgen {
namespace {

using namespace palette;

// A hood that covers the whole head but an eye slit from row y0 to y1 on the front.
void Hood(SkinCanvas& s, Rgba cloth, Rgba skin, int y0, int y1) {
    // The slit comes last, so neither cloth nor grain is left on the skin. Both y0 and y1 are
    // included: 5 and 8 open four rows. Columns 0 and 15 stay cloth. Since the whole head is
    // refilled, callers draw eyes and headbands afterwards.
    s.Fill(Net::Head, cloth);
    s.Grain(Net::Head, 3, 101);
    s.Front(Net::Head).Rect(1, y0, 14, y1 - y0 + 1, skin);
}

// Knotted ties of a headband at the back of the head, hanging down.
void BandTails(SkinCanvas& s, int y, Rgba c) {
    // The knot takes rows y and y + 1, the same two rows as the callers' headband, and the tails
    // start right below it. With y = 2 the left tail ends on row 10 and the right one on row 9.
    Area back = s.Back(Net::Head);
    back.Rect(7, y, 2, 2, Darker(c, 15));
    back.Line(7, y + 2, 5, y + 8, c);
    back.Line(8, y + 2, 10, y + 7, c);
}

// PaintAll lays the cloth over the whole skin and Hood repaints the head; everything after that is
// painted on top, so a later stroke wins wherever two overlap.
void Ninja(SkinCanvas& s) {
    const Rgba cloth = Hex(0x25252d), red = Hex(0xd22d2d);
    PaintAll(s, cloth, 3, 1);
    Hood(s, cloth, kSkin, 5, 8);
    Area f = s.Front(Net::Head);
    // Row 6 lies inside the slit opened on rows 5 to 8, and the brows take its top row.
    WhiteEyes(f, 6, kInk);
    f.HLine(3, 5, 5, Darker(kSkin, 30));
    f.HLine(10, 12, 5, Darker(kSkin, 30));
    s.Band(Net::Head, 2, 2, red);
    BandTails(s, 2, red);
    s.Band(Net::Body, 9, 2, red);
    // The diagonal ends on row 8, just above the belt on rows 9 and 10, so neither cuts the other.
    s.Front(Net::Body).Line(1, 0, 10, 8, Darker(cloth, 35));
    s.Band(Net::Arm, 10, 3, Hex(0x55555f));
    s.Band(Net::Leg, 10, 2, Hex(0x4a4a52));
    s.Band(Net::Leg, 6, 1, Darker(cloth, 30));
}

// The Person fields give PaintPerson its base colours; the stripes, beanie and mask then cover
// parts of that base.
void Robber(SkinCanvas& s) {
    Person p;
    p.hair = Hex(0x1e1e1e);
    p.shirt = p.sleeve = kWhite;
    p.pants = Hex(0x394150);
    p.shoes = Hex(0x1e1e1e);
    PaintPerson(s, p);
    const Rgba black = Hex(0x1d1d22);
    // Striped jumper.
    for (int y = 1; y < 14; y += 3) s.Band(Net::Body, y, 2, black);
    // Sleeve stripes start on rows 1, 4 and 7 and are two rows deep, so the last ends on row 8 and
    // the arm below keeps its base colours.
    for (int y = 1; y < 10; y += 3) s.Band(Net::Arm, y, 2, black);
    // Joins the stripe on rows 1 and 2 into a black collar three rows deep.
    s.Band(Net::Body, 0, 1, black);
    // Beanie with a rolled brim.
    s.Top(Net::Head).Fill(black);
    s.Band(Net::Head, 0, 4, black);
    // The brim recolours the last of the beanie's four rows, so it has to follow the black band.
    s.Band(Net::Head, 3, 1, Hex(0x3a3a44));
    // Eye mask right round the head.
    s.Band(Net::Head, 5, 3, black);
    Area f = s.Front(Net::Head);
    // The eyes sit on row 6, the middle of the mask's rows 5 to 7. The pupils at columns 5 and 10
    // are the inner ends of the two white bars.
    f.Rect(3, 6, 3, 1, kWhite);
    f.Rect(10, 6, 3, 1, kWhite);
    f.Px(5, 6, kInk);
    f.Px(10, 6, kInk);
    // Resets the front below the mask to bare skin over its full width, from row 8 to row 13,
    // before stubble and mouth go on.
    f.Rect(0, 8, 16, 6, kSkin);
    // Sub keeps the stubble within columns 2 to 13 and rows 9 to 13. The mouth follows, so no dot
    // breaks its line.
    f.Sub(2, 9, 12, 5).Speckle(Hex(0x8a7a6a), 3, 77);
    f.HLine(6, 9, 11, kMouth);
    // A loot sack on the back.
    Area back = s.Back(Net::Body);
    // Bag, tied neck and sign are painted in that order, each overlapping the one before.
    back.Ellipse(6, 8, 5, 5, Hex(0xb08a57));
    back.Rect(4, 2, 4, 2, Hex(0x8c6a3c));
    back.Glyph('$', 5, 6, 1, Hex(0x3c2b14));
}

void Hero(SkinCanvas& s) {
    // A hero of our own: a teal flight suit with an orange sash, goggles and a scarf; no cape,
    // no trunks and no chest emblem.
    const Rgba suit = Hex(0x1f9e8c), orange = Hex(0xff8a2a), frame = Hex(0x3b2a20);
    // The gloves and boots take the sash's orange, and the trousers are the suit's teal made
    // darker, so changing suit or orange recolours the whole outfit.
    Person p;
    p.hair = Hex(0x7a3b1e);
    p.shirt = p.sleeve = suit;
    p.hand = orange;
    p.pants = Darker(suit, 20);
    p.shoes = orange;
    p.shoeRows = 4;
    PaintPerson(s, p);
    // Goggles pushed up on the forehead, their strap round the head.
    s.Band(Net::Head, 3, 2, frame);
    Area f = s.Front(Net::Head);
    // Each frame is 4 by 4 and its lens 2 by 2, set in by one, which leaves a rim one texel wide.
    // The strap on rows 3 and 4 is already there and meets the frames at mid height.
    f.Rect(3, 2, 4, 4, frame);
    f.Rect(9, 2, 4, 4, frame);
    f.Rect(4, 3, 2, 2, Hex(0x9fe8ff));
    f.Rect(10, 3, 2, 2, Hex(0x9fe8ff));
    // The sash from the left shoulder to the right hip, front and back.
    for (Area b : {s.Front(Net::Body), s.Back(Net::Body)}) {
        // Two lines one column apart make the diagonal thick enough to read as a sash.
        b.Line(0, 0, 11, 11, orange);
        b.Line(1, 0, 11, 10, orange);
    }
    // A scarf at the neck with a short tail down the back.
    s.Band(Net::Body, 0, 2, Hex(0xf4e3b0));
    // The tail starts on row 2, directly under the scarf's two rows, and covers the sash where
    // they cross.
    s.Back(Net::Body).Rect(7, 2, 3, 5, Hex(0xf4e3b0));
    s.Band(Net::Leg, 5, 1, Darker(suit, 40));
}

void Shinobi(SkinCanvas& s) {
    const Rgba navy = Hex(0x1f2a48), wrap = Hex(0x9aa3b5), steel = Hex(0xc9ced8);
    PaintAll(s, navy, 4, 3);
    // The slit is three rows here, 5 to 7, one fewer than the other two hooded skins have.
    Hood(s, navy, kSkin, 5, 7);
    Area f = s.Front(Net::Head);
    IrisEyes(f, 5, kWhite, Hex(0x4a6fa5));
    f.Rect(4, 2, 8, 2, steel);
    f.Rect(4, 3, 8, 1, Darker(steel, 25));
    f.Stamp(7, 2, {"##", "##"}, Hex(0x5a6275));
    s.Band(Net::Head, 2, 2, Hex(0x2b3a63));
    s.Front(Net::Head).Rect(4, 2, 8, 2, steel);
    // Grey scarf round the neck with its end down the back.
    s.Band(Net::Body, 0, 2, wrap);
    s.Back(Net::Body).Rect(7, 2, 2, 7, wrap);
    s.Front(Net::Body).Line(0, 2, 11, 11, Hex(0x5a6275));
    // A second line one column over thickens the strap, which starts on row 2, right under the
    // scarf.
    s.Front(Net::Body).Line(1, 2, 11, 12, Hex(0x5a6275));
    Area star = s.Front(Net::Body);
    // In a stamp, '#' marks the texels to paint and '.' those left as they are, so the cloth shows
    // at the star's corners.
    star.Stamp(7, 2, {".#.", "###", ".#."}, steel);
    for (int y = 5; y < 13; y += 2) s.Band(Net::Arm, y, 1, wrap);
    // Wraps fall on rows 4, 6, 8 and 10; the one on row 10 goes under the dark band that follows.
    for (int y = 4; y < 11; y += 2) s.Band(Net::Leg, y, 1, wrap);
    s.Band(Net::Leg, 10, 2, Hex(0x141a2c));
}

void GoldNinja(SkinCanvas& s) {
    const Rgba gold = Hex(0xe6b422), shade = Hex(0xb8860b), black = Hex(0x1e1a14);
    PaintAll(s, gold, 5, 5);
    Hood(s, gold, kSkin, 5, 8);
    Area f = s.Front(Net::Head);
    WhiteEyes(f, 6, kInk);
    // The brows mirror each other about the middle of the 16 columns: x on one side is 15 - x on
    // the other. Both slope down towards the nose.
    f.Line(2, 4, 5, 5, black);
    f.Line(13, 4, 10, 5, black);
    s.Band(Net::Head, 2, 2, black);
    BandTails(s, 2, black);
    // The gold plate is painted after the black headband, which would otherwise cover it.
    f.Rect(6, 2, 4, 2, kGold);
    s.Band(Net::Body, 9, 2, black);
    s.Front(Net::Body).Line(1, 0, 10, 8, shade);
    s.Front(Net::Body).Line(10, 0, 1, 8, shade);
    s.Band(Net::Arm, 10, 3, black);
    s.Band(Net::Leg, 10, 2, black);
    // Sparkles catch the light on every part.
    for (Net n : {Net::Head, Net::Body, Net::Arm, Net::Leg}) {
        // The part's number goes into the seed, so each part gets its own scatter of sparkles.
        s.Ring(n).Speckle(Hex(0xfff6c8), 31, 40 + static_cast<uint32_t>(n));
    }
    // The ring of the head includes the face, so sparkles have landed in the eye slit as well. The
    // skin is laid again on the rows 5 to 8 that Hood opened, which also wipes the eyes, hence the
    // second WhiteEyes.
    f.Rect(1, 5, 14, 4, kSkin);
    WhiteEyes(f, 6, kInk);
}

void Geisha(SkinCanvas& s) {
    const Rgba white = Hex(0xfbf5ef), hair = Hex(0x14141a), kimono = Hex(0xc2233c);
    Person p;
    p.skin = p.hand = white;
    p.hair = hair;
    p.shirt = p.sleeve = p.pants = kimono;
    p.shoes = Hex(0x6b4a2b);
    p.shoeRows = 1;
    p.hairBack = 14;
    // The face is switched off because this painter draws its own eyes, lips and cheeks.
    p.face = false;
    PaintPerson(s, p);
    Area f = s.Front(Net::Head);
    // Hair frames the face: a fringe on top and a lock two columns wide down each side to row 10,
    // leaving 12 columns of white skin.
    f.Rect(0, 0, 16, 3, hair);
    f.Rect(0, 3, 2, 8, hair);
    f.Rect(14, 3, 2, 8, hair);
    // Each eye is a single dark line on row 6 with a pink lid above it on row 5.
    f.HLine(3, 5, 6, kInk);
    f.HLine(10, 12, 6, kInk);
    f.HLine(3, 5, 5, Hex(0xe06a7a));
    f.HLine(10, 12, 5, Hex(0xe06a7a));
    f.Rect(7, 10, 2, 1, Hex(0xd0102a));
    Cheeks(f, 8, Hex(0xf4b4c0));
    // Hair bun with pins.
    Area top = s.Top(Net::Head);
    top.Ellipse(8, 5, 4, 3.5f, Darker(hair, 0));
    top.HLine(2, 13, 4, Hex(0xe8c35a));
    top.Px(2, 3, Hex(0xe03a4a));
    top.Px(13, 3, Hex(0xe03a4a));
    // The ring is one strip round the head, 56 texels for sides of 12, 16, 12 and 16. This sets
    // the hairline at row 3 all the way round, still clear of the lids on row 5.
    s.Ring(Net::Head).Rect(0, 0, 56, 4, hair);
    // Kimono with blossoms, a white collar and a golden sash.
    for (Net n : {Net::Body, Net::Arm, Net::Leg}) Spots(s.Ring(n), 6, 0.8f, Hex(0xf7c6d3), 60);
    // Collar and sash come after the blossoms, so no spot shows on them.
    Area b = s.Front(Net::Body);
    b.Line(2, 0, 5, 4, kWhite);
    b.Line(9, 0, 6, 4, kWhite);
    // The second pair of lines runs one column further in than the first; it thickens the V, and
    // its ends cross at the foot on row 4.
    b.Line(3, 0, 6, 4, kWhite);
    b.Line(8, 0, 5, 4, kWhite);
    s.Band(Net::Body, 6, 4, Hex(0xe8b84a));
    s.Band(Net::Body, 7, 1, Hex(0x8a2030));
    // The bow spans rows 4 to 10 and is painted after the sash and its cord, so it hides both at
    // the middle of the back.
    s.Back(Net::Body).Rect(2, 4, 8, 7, Hex(0xe8b84a));
    s.Band(Net::Leg, 10, 1, kWhite);
}

void Samurai(SkinCanvas& s) {
    const Rgba lacquer = Hex(0x8e1b1b), dark = Hex(0x1c1616), gold = Hex(0xe0b640);
    Person p;
    p.hair = dark;
    p.shirt = p.sleeve = lacquer;
    p.pants = Hex(0x2a2222);
    p.shoes = Hex(0x6b4a2b);
    p.shoeRows = 1;
    p.face = false;
    PaintPerson(s, p);
    // Helmet with its neck guard, a golden crest and a red face mask.
    s.Top(Net::Head).Fill(dark);
    s.Band(Net::Head, 0, 4, dark);
    Area ring = s.Ring(Net::Head);
    // On the head's ring the back is columns 40 to 55, and the strip's two ends meet there.
    // Columns 33 to 39 and 0 to 6 are therefore the parts of the sides next to the back, and the
    // three pieces form one guard 30 columns wide.
    ring.Rect(40, 0, 16, 14, lacquer);
    ring.Rect(0, 4, 7, 10, lacquer);
    ring.Rect(33, 4, 7, 10, lacquer);
    for (int y = 6; y < 14; y += 3) {
        // Seams on rows 6, 9 and 12 repeat the guard's three column ranges, so they run on round
        // the corners. Change both sets together.
        ring.HLine(40, 55, y, dark);
        ring.HLine(0, 6, y, dark);
        ring.HLine(33, 39, y, dark);
    }
    Area f = s.Front(Net::Head);
    // The crest's strokes mirror each other, x against 15 - x, and run inwards to the gold square
    // at the centre.
    f.Line(1, 0, 6, 3, gold);
    f.Line(14, 0, 9, 3, gold);
    f.Line(2, 0, 6, 2, gold);
    f.Line(13, 0, 9, 2, gold);
    f.Rect(7, 2, 2, 2, gold);
    WhiteEyes(f, 6, kInk);
    f.Line(2, 4, 5, 5, dark);
    f.Line(13, 4, 10, 5, dark);
    // The mask covers the lower face, so the mouth and the white teeth have to follow it.
    f.Rect(2, 9, 12, 5, lacquer);
    f.HLine(5, 10, 10, dark);
    f.HLine(6, 9, 11, kWhite);
    // Laced plates on the body, shoulder guards and thigh plates.
    for (int y = 1; y < 14; y += 3) s.Band(Net::Body, y, 1, dark);
    s.Ring(Net::Body).Speckle(gold, 9, 71);
    // The lacing falls on rows 1, 4, 7, 10 and 13; this turns the one on row 10 into a gold belt
    // and covers any speckles there.
    s.Band(Net::Body, 10, 1, gold);
    s.Band(Net::Arm, 5, 5, Hex(0x2a2222));
    for (int y = 1; y < 5; y += 2) s.Band(Net::Arm, y, 1, dark);
    // Rows 1, 3 and 5 are lacquer red; the dark trousers show between them as gaps.
    for (int y = 1; y < 6; y += 2) s.Band(Net::Leg, y, 1, lacquer);
}

void Witch(SkinCanvas& s) {
    const Rgba black = Hex(0x1d1a24), purple = Hex(0x7d3cb5), green = Hex(0x9fd38a);
    Person p;
    p.skin = p.hand = green;
    p.hair = purple;
    p.shirt = p.sleeve = black;
    p.pants = purple;
    p.shoes = black;
    p.hairBack = 14;
    p.face = false;
    PaintPerson(s, p);
    s.Top(Net::Head).Fill(black);
    s.Top(Net::Head).Stamp(5, 3, {"...#..", "..###.", ".#####", "..###.", "...#.."}, Hex(0x2c2838));
    s.Band(Net::Head, 0, 3, black);
    // The ribbon takes the hat's lowest row, and the buckle is then set into it at the front.
    s.Band(Net::Head, 2, 1, Hex(0xf29b2e));
    Area f = s.Front(Net::Head);
    f.Rect(7, 2, 2, 1, kGold);
    f.Rect(0, 3, 2, 8, purple);
    f.Rect(14, 3, 2, 8, purple);
    IrisEyes(f, 5, Hex(0xf5f0c8), Hex(0x7a2a9a));
    f.Rect(7, 7, 2, 2, Darker(green, 20));
    f.Px(11, 9, Hex(0x6e9a52));
    f.HLine(5, 10, 11, Hex(0x3a1a3a));
    // The mouth's ends are repeated one row higher, which turns the straight line into a grin.
    f.Px(5, 10, Hex(0x3a1a3a));
    f.Px(10, 10, Hex(0x3a1a3a));
    // The tooth replaces one texel of the mouth, so it must come after the line.
    f.Px(7, 11, kWhite);
    // Robe with an orange sash and a moon, striped stockings.
    s.Band(Net::Body, 9, 1, Hex(0xf29b2e));
    Area b = s.Front(Net::Body);
    b.Ellipse(5.5f, 4.5f, 3.2f, 3.2f, kGold);
    // A black disc, shifted right and up, covers most of the gold one and leaves a crescent open
    // to the upper right. Its colour must match the robe.
    b.Ellipse(7.2f, 3.6f, 2.8f, 2.8f, black);
    s.Band(Net::Body, 11, 3, black);
    // Black on every even row from 0 to 8 lets the purple trousers show as the stripes between.
    for (int y = 0; y < 10; y += 2) s.Band(Net::Leg, y, 1, black);
}

void Vampire(SkinCanvas& s) {
    const Rgba pale = Hex(0xe4e2ee), black = Hex(0x15131c), red = Hex(0xb0102a);
    Person p;
    p.skin = p.hand = pale;
    p.hair = black;
    p.shirt = p.sleeve = black;
    p.pants = black;
    p.shoes = Hex(0x2c2a36);
    p.face = false;
    PaintPerson(s, p);
    Area f = s.Front(Net::Head);
    f.Rect(0, 0, 16, 2, black);
    // The gap of bare skin in the hairline widens downwards from 2 columns to 8, 10 and then 12.
    f.Stamp(0, 2, {"#######..#######", "####........####", "###..........###", "##............##"},
            black);
    f.Rect(0, 0, 1, 10, black);
    f.Rect(15, 0, 1, 10, black);
    f.Line(3, 5, 5, 6, black);
    f.Line(12, 5, 10, 6, black);
    f.Rect(3, 7, 3, 1, kWhite);
    f.Rect(10, 7, 3, 1, kWhite);
    f.Px(5, 7, red);
    f.Px(10, 7, red);
    f.HLine(5, 10, 10, Hex(0x6a1020));
    // The fangs hang on the row below the mouth, and the red drop sits right under the left one.
    f.Px(6, 11, kWhite);
    f.Px(9, 11, kWhite);
    f.Px(6, 12, Hex(0xd01030));
    // White shirt, a red jewel at the collar and the cape with its high red collar.
    Area b = s.Front(Net::Body);
    b.Stamp(3, 0, {"######", ".####.", ".####.", "..##..", "..##.."}, kWhite);
    b.Rect(5, 1, 2, 1, red);
    s.Top(Net::Body).Fill(red);
    s.Band(Net::Body, 0, 2, red);
    // The red band has just covered the top row of the shirt front, so its white is restored
    // between the collar's two sides.
    b.Rect(3, 0, 6, 1, kWhite);
    s.Back(Net::Body).Fill(Hex(0x1e1a28));
    // Filling the back with the cape wiped the red band there, so the collar's two rows are
    // painted again.
    s.Back(Net::Body).Rect(0, 0, 12, 2, red);
    s.Back(Net::Head).Rect(0, 11, 16, 3, red);
    // The ring's columns 0 to 11 and 28 to 39 are the sides of the head. The collar covers two
    // rows there and three at the back, so it stands highest behind.
    s.Ring(Net::Head).Rect(0, 12, 12, 2, red);
    s.Ring(Net::Head).Rect(28, 12, 12, 2, red);
}

void NightBat(SkinCanvas& s) {
    // A night bat of our own: purple fur, a pale belly, round ears, fangs and wing membranes
    // under the arms.
    const Rgba fur = Hex(0x5b3a8c), belly = Hex(0xc9b3e8), wing = Hex(0x2e1d4a);
    PaintAll(s, fur, 6, 62);
    Paws(s, Darker(fur, 25), 2, Darker(fur, 25), 2);
    s.Front(Net::Body).Ellipse(6, 7, 4, 5, belly);
    Area f = s.Front(Net::Head);
    f.Ellipse(8, 10, 6, 4, Lighter(fur, 25));
    // The muzzle ellipse reaches up over row 7, so the eyes are painted after it.
    WhiteEyes(f, 7, Hex(0xffd23f));
    f.HLine(6, 9, 12, kInk);
    f.Px(6, 13, kWhite);
    f.Px(9, 13, kWhite);
    // Round ears on top of the head.
    Area top = s.Top(Net::Head);
    top.Ellipse(3.5f, 8, 3, 3, Darker(fur, 20));
    top.Ellipse(12.5f, 8, 3, 3, Darker(fur, 20));
    // The ears are repeated on the top rows of the front, so they seem to fold over the edge of
    // the head.
    f.Ellipse(3, 1, 3, 2, Darker(fur, 20));
    f.Ellipse(13, 1, 3, 2, Darker(fur, 20));
    f.Px(3, 1, Hex(0xe88ab0));
    f.Px(13, 1, Hex(0xe88ab0));
    // Wing membranes with their ribs along the arms.
    Area arm = s.Ring(Net::Arm);
    // The membrane covers only columns 0 to 15 of the arm's ring; the others keep the fur.
    arm.Rect(0, 2, 16, 8, wing);
    for (int x : {2, 6, 10, 14}) arm.Line(x, 2, x - 1, 9, Darker(wing, 30));
}

void Mummy(SkinCanvas& s) {
    const Rgba cloth = Hex(0xdcd2b4), line = Hex(0x9e9276), gap = Hex(0x3a2e22);
    PaintAll(s, cloth, 6, 21);
    // Slanting wraps: a seam every third row, rising one row every six texels.
    for (Net n : {Net::Head, Net::Body, Net::Arm, Net::Leg}) {
        Area r = s.Ring(n);
        for (int y = 0; y < r.H(); ++y) {
            for (int x = 0; x < r.W(); ++x) {
                // The division is whole: columns 0 to 5 get seams on rows 0, 3 and 6, columns 6 to
                // 11 on rows 2, 5 and 8.
                if ((y + x / 6) % 3 == 0) r.Px(x, y, line);
            }
        }
        s.Top(n).Speckle(line, 4, 30 + static_cast<uint32_t>(n));
    }
    Area f = s.Front(Net::Head);
    // The gap is cut after the seams, so none crosses it, and the glowing eyes go inside it.
    f.Rect(2, 5, 12, 3, gap);
    f.Rect(3, 6, 2, 1, Hex(0xffd23f));
    f.Rect(11, 6, 2, 1, Hex(0xffd23f));
    // A loose wrap with its own seam slants over the right of the face; painted last, it crosses
    // the eye gap.
    f.Line(8, 3, 15, 8, cloth);
    f.Line(8, 4, 15, 9, line);
    // A loose end hangs off the back and one arm.
    s.Back(Net::Body).Rect(8, 5, 2, 9, Lighter(cloth, 10));
    s.Back(Net::Leg).Rect(1, 0, 2, 8, Lighter(cloth, 10));
}

// Paints a whole skull face over whatever the front held, so callers add details such as glowing
// eyes afterwards. Area is a view: it is passed by value, yet the strokes land on the canvas.
void SkullHead(Area f, Rgba bone, Rgba hole) {
    f.Fill(bone);
    f.Rect(0, 11, 3, 3, Darker(bone, 10));
    f.Rect(13, 11, 3, 3, Darker(bone, 10));
    f.Ellipse(4.5f, 6, 2.6f, 2.3f, hole);
    f.Ellipse(11.5f, 6, 2.6f, 2.3f, hole);
    f.Stamp(7, 8, {".##.", "#..#"}, hole);
    f.Rect(7, 8, 2, 2, hole);
    f.HLine(4, 11, 11, hole);
    f.HLine(4, 11, 13, hole);
    // Dark gaps at columns 4, 6, 8 and 10 between the lines on rows 11 and 13 leave bone at 5, 7,
    // 9 and 11 as teeth.
    for (int x = 4; x <= 11; x += 2) f.Px(x, 12, hole);
}

void Skull(SkinCanvas& s) {
    const Rgba bone = Hex(0xefeadb), hood = Hex(0x24242c);
    Person p;
    p.skin = p.hand = bone;
    p.hair = bone;
    p.shirt = p.sleeve = hood;
    p.pants = Hex(0x3b3f4c);
    p.shoes = Hex(0xf0f0f0);
    p.face = false;
    PaintPerson(s, p);
    // Replaces all that PaintPerson put on the head; the body, arms and legs keep the Person
    // colours.
    s.Fill(Net::Head, bone);
    s.Grain(Net::Head, 3, 8);
    SkullHead(s.Front(Net::Head), bone, Hex(0x1a1a1e));
    // The two strokes share the point (47, 6), so they read as one bent crack at the back of the
    // skull.
    s.Ring(Net::Head).Line(44, 1, 47, 6, Darker(bone, 30));
    s.Ring(Net::Head).Line(47, 6, 46, 9, Darker(bone, 30));
    // Crossbones on the hoodie.
    Area b = s.Front(Net::Body);
    b.Line(2, 3, 9, 10, bone);
    b.Line(9, 3, 2, 10, bone);
    // Knobs at the ends of both bones. The first entry spells out std::pair so that the list's
    // type can be deduced; the bare braces after it rely on that.
    for (auto [x, y] : {std::pair{1, 2}, {10, 2}, {1, 10}, {10, 10}}) b.Rect(x, y, 2, 2, bone);
    s.Band(Net::Body, 13, 1, Hex(0x3a3a46));
}

void Skeleton(SkinCanvas& s) {
    const Rgba bone = Hex(0xf2ead0), black = Hex(0x141418);
    PaintAll(s, black, 0, 0);
    s.Fill(Net::Head, bone);
    s.Grain(Net::Head, 4, 9);
    SkullHead(s.Front(Net::Head), bone, Hex(0x0c0c10));
    Area f = s.Front(Net::Head);
    // One red texel glows inside each eye socket, so it has to follow SkullHead.
    f.Rect(4, 6, 1, 1, Hex(0xff3a2a));
    f.Rect(11, 6, 1, 1, Hex(0xff3a2a));
    // Spine and ribs front and back, bones down every limb.
    for (Area b : {s.Front(Net::Body), s.Back(Net::Body)}) {
        b.Rect(5, 0, 2, 14, bone);
        // Ribs lie on rows 1, 3, 5 and 7 either side of the spine at columns 5 and 6. The extra
        // texel a row lower at the outer end makes each one curl down.
        for (int y = 1; y < 9; y += 2) {
            b.HLine(1, 4, y, bone);
            b.HLine(7, 10, y, bone);
            b.Px(1, y + 1, bone);
            b.Px(10, y + 1, bone);
        }
        b.Rect(2, 11, 8, 2, bone);
    }
    Area arm = s.Ring(Net::Arm);
    // The bones step by 6, 5 and 6 columns here but by 6 throughout on the leg, so each limb needs
    // its own list.
    for (int x : {2, 8, 13, 19}) arm.VLine(x, 0, 12, bone);
    s.Band(Net::Arm, 5, 1, bone);
    s.Band(Net::Arm, 11, 2, bone);
    Area leg = s.Ring(Net::Leg);
    for (int x : {2, 8, 14, 20}) leg.VLine(x, 0, 11, bone);
    s.Band(Net::Leg, 5, 1, bone);
    s.Band(Net::Leg, 11, 1, bone);
    s.Bottom(Net::Leg).Fill(bone);
    s.Bottom(Net::Arm).Fill(bone);
}

void Wraith(SkinCanvas& s) {
    const Rgba robe = Hex(0x2d3a46), edge = Hex(0x4d6474), glow = Hex(0x7ff8ff);
    PaintAll(s, robe, 6, 33);
    Area f = s.Front(Net::Head);
    f.Ellipse(8, 8, 7, 7.5f, edge);
    // The dark hollow is slightly smaller than the ellipse under it, which leaves a pale rim as
    // the edge of the hood.
    f.Ellipse(8, 8.5f, 6, 6.5f, Hex(0x07090d));
    f.Rect(4, 7, 2, 2, glow);
    f.Rect(10, 7, 2, 2, glow);
    // A dimmer texel at the outer side of each eye softens the glow.
    f.Px(3, 7, Hex(0x2aa8b8));
    f.Px(12, 7, Hex(0x2aa8b8));
    s.Top(Net::Head).Ellipse(8, 6, 6, 5, Darker(robe, 20));
    // Torn, ghostly hems at the sleeves and the robe's foot.
    for (Net n : {Net::Arm, Net::Leg}) {
        Area r = s.Ring(n);
        for (int x = 0; x < r.W(); ++x) {
            // Each column hangs 2 to 5 rows: a hash remainder of 0 to 3, plus 2. The hash depends
            // only on the column, the part and a fixed seed, so the ragged edge is the same on
            // every run and differs between arm and leg.
            const int rows = 2 + static_cast<int>(Hash2(x, static_cast<int>(n), 5) % 4);
            r.VLine(x, r.H() - rows, r.H() - 1, Hex(0x9fd8dc));
        }
    }
    s.Ring(Net::Body).Speckle(Hex(0x5fa8b4), 11, 34);
    // The two middle columns of the robe; painted after the speckle, so the seam stays unbroken.
    s.Front(Net::Body).VLine(5, 0, 13, edge);
    s.Front(Net::Body).VLine(6, 0, 13, edge);
    s.Bottom(Net::Arm).Fill(Hex(0xb8c8c8));
}

void Jersey99(SkinCanvas& s) {
    const Rgba red = Hex(0xc8102e), white = Hex(0xf7f7f7);
    Person p;
    p.hair = Hex(0x6b3e1f);
    p.shirt = p.sleeve = red;
    p.pants = Hex(0x1e2333);
    p.shoes = Hex(0x1a1a1a);
    PaintPerson(s, p);
    s.Band(Net::Head, 3, 1, white);
    s.Band(Net::Head, 3, 1, white);
    for (Area b : {s.Front(Net::Body), s.Back(Net::Body)}) {
        // The two digits start at columns 0 and 6, half of the 12 columns each, on the front and
        // the back alike.
        b.BigGlyph('9', 0, 4, 1, white);
        b.BigGlyph('9', 6, 4, 1, white);
    }
    s.Band(Net::Body, 0, 1, white);
    s.Band(Net::Body, 12, 1, white);
    s.Band(Net::Arm, 6, 2, white);
    s.Band(Net::Arm, 8, 1, red);
    // Striped socks.
    s.Band(Net::Leg, 6, 4, red);
    // Splits the red sock on rows 6 to 9 with one white row, leaving one red row above and two
    // below.
    s.Band(Net::Leg, 7, 1, white);
}

}  // namespace

// Pairs each skin's name with its painter. The painters are local to this file, so a new one is
// reachable only once it is listed here. Each of them begins with PaintAll or PaintPerson, which
// lays the base that its details rely on.
std::vector<SkinDesign> PeopleDesigns() {
    return {
        {"c_ninja", Ninja},     {"c_robber", Robber},       {"c_hero", Hero},
        {"c_99", Jersey99},     {"c_skull", Skull},         {"c_skeleton", Skeleton},
        {"c_shinobi", Shinobi}, {"c_goldninja", GoldNinja}, {"c_geisha", Geisha},
        {"c_witch", Witch},     {"c_wraith", Wraith},       {"c_samurai", Samurai},
        {"c_mummy", Mummy},     {"c_vampire", Vampire},     {"c_nightbat", NightBat},
    };
}

}  // namespace to::assetgen

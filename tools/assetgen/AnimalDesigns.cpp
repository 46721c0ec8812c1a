// Skins of animals: farm animals, dogs and cats, woodland animals, bunnies and chicks.
#include "NoiseSource.h"
#include "SkinDesign.h"
#include "SkinStrokes.h"

namespace to::assetgen {
namespace {

using namespace palette;

// Pointed ears at the two top corners of the head front, continued onto the top face.
void PointedEars(SkinCanvas& s, Rgba outer, Rgba inner) {
    // The head front is 16 columns wide and 14 rows high, so the right ear starts at column 12 and
    // mirrors the left one. Row 0 is the widest and each row below loses a pixel. The inner colour
    // is stamped second because it lies inside the outer triangle.
    Area f = s.Front(Net::Head);
    f.Stamp(0, 0, {"####", "###.", "##..", "#..."}, outer);
    f.Stamp(1, 0, {"##", "#."}, inner);
    f.Stamp(12, 0, {"####", ".###", "..##", "...#"}, outer);
    f.Stamp(13, 0, {"##", ".#"}, inner);
    Area top = s.Top(Net::Head);
    // The bottom edge of the top face, row 11, meets row 0 of the front. The ear therefore widens
    // downwards here, from one pixel in row 7 to four in rows 10 and 11, and joins the four-pixel
    // first row on the front without a step.
    top.Stamp(0, 7, {"#...", "##..", "###.", "####", "####"}, outer);
    top.Stamp(12, 7, {"...#", "..##", ".###", "####", "####"}, outer);
    top.Stamp(1, 9, {"#.", "##"}, inner);
    top.Stamp(13, 9, {".#", "##"}, inner);
}

// Round ears on the top corners.
void RoundEars(SkinCanvas& s, Rgba outer, Rgba inner) {
    Area f = s.Front(Net::Head);
    f.Stamp(0, 0, {"###", "##."}, outer);
    f.Stamp(13, 0, {"###", ".##"}, outer);
    f.Px(1, 0, inner);
    f.Px(14, 0, inner);
    Area top = s.Top(Net::Head);
    // Centre 9.5 plus radius 2.5 gives 12, the depth of the top face, so the ear just reaches the
    // edge shared with the front. The two centres, 2.5 and 13.5, add up to the face width of 16,
    // which keeps the pair symmetrical.
    top.Ellipse(2.5f, 9.5f, 2.5f, 2.5f, outer);
    top.Ellipse(13.5f, 9.5f, 2.5f, 2.5f, outer);
    top.Ellipse(2.5f, 9.5f, 1.2f, 1.2f, inner);
    top.Ellipse(13.5f, 9.5f, 1.2f, 1.2f, inner);
}

// Long upright ears lying along the top face, as seen from above, and their roots in front.
void LongEars(SkinCanvas& s, Rgba outer, Rgba inner) {
    Area top = s.Top(Net::Head);
    // Each ear is four columns wide, 2 to 5 and 10 to 13, and runs the whole depth of 12. The
    // inner strip is inset by one pixel on each side, leaving a rim of the outer colour. Columns 6
    // to 9 stay free between the ears, and Donkey puts its mane there.
    for (int x0 : {2, 10}) {
        top.Rect(x0, 0, 4, 12, outer);
        top.Rect(x0 + 1, 1, 2, 10, inner);
    }
    Area f = s.Front(Net::Head);
    f.Rect(2, 0, 4, 2, outer);
    f.Rect(10, 0, 4, 2, outer);
    f.Rect(3, 0, 2, 1, inner);
    f.Rect(11, 0, 2, 1, inner);
    Area back = s.Back(Net::Head);
    back.Rect(2, 0, 4, 2, outer);
    back.Rect(10, 0, 4, 2, outer);
}

// Whiskers reaching out to the sides of the face from row y.
void Whiskers(Area f, int y, Rgba c) {
    f.HLine(0, 3, y, c);
    f.HLine(12, 15, y, c);
    // The lower whiskers slope down towards the edges of the face and end in row y + 2. With y =
    // 10 the straight pair is in row 10 and the slanted pair in rows 11 and 12, so y may be at
    // most 11 on a face of 14 rows.
    f.Line(0, y + 2, 3, y + 1, c);
    f.Line(12, y + 1, 15, y + 2, c);
}

// A lighter belly on the body front.
void Belly(SkinCanvas& s, Rgba c) {
    // The body front is 12 by 14, so centre 6 with radius 4.5 spans 1.5 to 10.5 across and leaves
    // a margin of the base colour on both sides. Call it before painting details on the chest, as
    // it covers what is under it.
    s.Front(Net::Body).Ellipse(6, 8, 4.5f, 5.5f, c);
}

// Works in layers, like the other animals: base coat first, then the face, ears, belly and
// extremities, each over the last. Pairs on the head front are mirrored by hand: a rectangle at x
// of width w has its twin at 16 - x - w, so the nostril at 6, one wide, pairs with the one at 9.
void Pig(SkinCanvas& s) {
    const Rgba pink = Hex(0xf4a6b8), dark = Hex(0xd9748f), snout = Hex(0xf8c3cf);
    PaintAll(s, pink, 3, 61);
    Area f = s.Front(Net::Head);
    DotEyes(f, 5, kInk);
    // The two overlapping rectangles make one snout of 8 by 6 with its four corner pixels missing,
    // which looks rounded. The nostrils must follow, or the snout would cover them.
    f.Rect(4, 8, 8, 4, snout);
    f.Rect(5, 7, 6, 6, snout);
    f.Rect(6, 9, 1, 2, Hex(0x9b4a5e));
    f.Rect(9, 9, 1, 2, Hex(0x9b4a5e));
    Cheeks(f, 8, Hex(0xf07f9a));
    f.Stamp(0, 0, {"#####", ".####", "..###", "...##"}, dark);
    f.Stamp(11, 0, {"#####", "####.", "###..", "##..."}, dark);
    s.Top(Net::Head).Rect(0, 8, 5, 4, dark);
    s.Top(Net::Head).Rect(11, 8, 5, 4, dark);
    Belly(s, Lighter(pink, 25));
    s.Back(Net::Body).Stamp(4, 8, {".##.", "#..#", "..#.", ".#.."}, dark);
    Paws(s, Hex(0x8a5060), 2, Hex(0x8a5060), 2);
}

// The speckles go over the whole ring of the head, which includes its front, so the eyes, beak,
// wattle and comb have to be painted afterwards to stay whole. The legs are refilled in the beak
// colour at the end, with two rows of white feathers left at the top.
void Chicken(SkinCanvas& s) {
    const Rgba white = Hex(0xfafafa), grey = Hex(0xd3d3d8), red = Hex(0xe32b2b);
    const Rgba beak = Hex(0xf5a623);
    PaintAll(s, white, 2, 62);
    for (Net n : {Net::Head, Net::Body, Net::Arm}) s.Ring(n).Speckle(grey, 9, 63);
    Area f = s.Front(Net::Head);
    DotEyes(f, 5, kInk);
    f.Stamp(5, 8, {"######", ".####.", "..##.."}, beak);
    f.Rect(7, 11, 2, 3, red);
    f.Stamp(5, 0, {"#.#.#.", "######", ".####."}, red);
    s.Top(Net::Head).Stamp(
        5, 2,
        {".#.#..", "######", "######", "######", "#.#.#.", "######", "######", "######", ".#..#."},
        red);
    // Every second column gets a grey line in rows 9 to 12, which reads as feather tips along the
    // lower edge of the wing.
    Area ring = s.Ring(Net::Arm);
    for (int x = 0; x < ring.W(); x += 2) ring.VLine(x, 9, 12, grey);
    s.Back(Net::Body).Stamp(2, 1, {"#.##.#.#", "########", ".######."}, grey);
    s.Fill(Net::Leg, beak);
    s.Band(Net::Leg, 0, 2, white);
    s.Ring(Net::Leg).Speckle(Darker(beak, 20), 6, 64);
}

// Spots are scattered over the sides and top of each part, with the part's enum value added to the
// seed so that head, body, arms and legs do not share one pattern.
void Cow(SkinCanvas& s) {
    const Rgba white = Hex(0xf7f7f4), black = Hex(0x232326), pink = Hex(0xf3b0b8);
    PaintAll(s, white, 2, 65);
    for (Net n : {Net::Head, Net::Body, Net::Arm, Net::Leg}) {
        Spots(s.Ring(n), 5, 2.6f, black, 70 + static_cast<uint32_t>(n));
        Spots(s.Top(n), 1, 2.6f, black, 80 + static_cast<uint32_t>(n));
    }
    Area f = s.Front(Net::Head);
    // The ring above includes the front, so random spots may have landed on the face. Filling it
    // white again removes them, and one fixed patch in the upper right corner takes their place.
    // The eyes come after that patch because it reaches down into their rows.
    f.Fill(white);
    f.Ellipse(13, 3, 3, 3, black);
    f.Rect(1, 9, 14, 5, pink);
    f.Rect(4, 11, 2, 1, Hex(0x9b5a66));
    f.Rect(10, 11, 2, 1, Hex(0x9b5a66));
    DotEyes(f, 5, kInk);
    f.Rect(0, 0, 2, 2, Hex(0xf1e6c8));
    f.Rect(14, 0, 2, 2, Hex(0xf1e6c8));
    s.Top(Net::Head).Rect(0, 9, 2, 3, Hex(0xf1e6c8));
    s.Top(Net::Head).Rect(14, 9, 2, 3, Hex(0xf1e6c8));
    // Collar with a cow bell.
    s.Band(Net::Body, 0, 1, Hex(0x8b4a2b));
    s.Front(Net::Body).Rect(5, 1, 2, 3, kGold);
    s.Front(Net::Body).Rect(4, 3, 4, 1, kGoldDark);
    Paws(s, Hex(0x3a3a3a), 2, Hex(0x3a3a3a), 2);
}

// The dark muzzle and eye patches go down before the eyes and nose, which lie on top of them.
void Pug(SkinCanvas& s) {
    const Rgba fawn = Hex(0xe3c49a), mask = Hex(0x3a3030);
    PaintAll(s, fawn, 3, 66);
    Area f = s.Front(Net::Head);
    f.Ellipse(8, 10, 6, 4.5f, mask);
    f.Rect(2, 4, 4, 4, mask);
    f.Rect(10, 4, 4, 4, mask);
    // Each eye is a white 3 by 3 square with a brown iris over the two columns nearer the nose, so
    // one white column remains on the outside: column 3 on the left, 12 on the right. The
    // highlights are not mirrored: both sit at the left of their iris, as if lit from one side.
    f.Rect(3, 5, 3, 3, kWhite);
    f.Rect(10, 5, 3, 3, kWhite);
    f.Rect(4, 5, 2, 3, Hex(0x2a1a10));
    f.Rect(10, 5, 2, 3, Hex(0x2a1a10));
    f.Px(4, 5, kWhite);
    f.Px(10, 5, kWhite);
    f.Rect(7, 8, 2, 2, Hex(0x111111));
    f.Rect(7, 11, 2, 2, Hex(0xe86a7a));
    f.HLine(5, 10, 2, Darker(fawn, 18));
    f.HLine(6, 9, 3, Darker(fawn, 18));
    f.Stamp(0, 0, {"####", "###.", "##.."}, mask);
    f.Stamp(12, 0, {"####", ".###", "..##"}, mask);
    s.Top(Net::Head).Rect(0, 9, 4, 3, mask);
    s.Top(Net::Head).Rect(12, 9, 4, 3, mask);
    Belly(s, Lighter(fawn, 25));
    s.Band(Net::Body, 0, 1, Hex(0xd23a3a));
    s.Front(Net::Body).Rect(5, 1, 2, 2, kGold);
    s.Back(Net::Body).Stamp(4, 1, {".##.", "#..#", "#.##", ".##."}, Darker(fawn, 30));
    Paws(s, Darker(fawn, 10), 2, Darker(fawn, 10), 2);
}

void Wolf(SkinCanvas& s) {
    const Rgba grey = Hex(0x7f8a96), light = Hex(0xdfe3e8), dark = Hex(0x4b535d);
    PaintAll(s, grey, 5, 67);
    Area f = s.Front(Net::Head);
    // A dot in a stamp leaves the pixel below as it was, so the grey coat shows through the
    // notches at the top of the light muzzle. Twelve columns from x = 2 and seven rows from y = 7
    // fill the face down to its last row, 13.
    f.Stamp(2, 7,
            {"..##....##..", ".####..####.", "############", "############", "############",
             "############", "############"},
            light);
    f.Rect(4, 5, 3, 2, Hex(0xf2c230));
    f.Rect(9, 5, 3, 2, Hex(0xf2c230));
    f.Px(5, 6, kInk);
    f.Px(10, 6, kInk);
    f.Line(3, 4, 6, 4, dark);
    f.Line(9, 4, 12, 4, dark);
    f.Rect(7, 8, 2, 2, kInk);
    f.HLine(6, 9, 11, dark);
    PointedEars(s, dark, Hex(0xc98a8a));
    // The head ring runs side, front, side, back with widths 12, 16, 12 and 16, so columns 40 to
    // 55 are the back of the head. This repaints it in plain grey and has to come before the dark
    // stripe, which it would otherwise erase.
    s.Ring(Net::Head).Rect(40, 0, 16, 14, grey);
    s.Back(Net::Head).Rect(6, 0, 4, 14, dark);
    s.Front(Net::Body).Stamp(
        1, 0, {"##########", ".########.", "..######..", "...####...", "....##...."}, light);
    s.Back(Net::Body).Rect(5, 0, 2, 14, dark);
    s.Back(Net::Body).Ellipse(6, 12, 3, 2.5f, light);
    Paws(s, dark, 2, dark, 2);
}

// There is no single base coat here, since the head and arms are cat and the body and legs are
// box. Each part is filled on its own before its details, so a part dropped from these steps would
// be left unpainted.
void CatInBox(SkinCanvas& s) {
    const Rgba orange = Hex(0xf0a04b), stripe = Hex(0xc06a1c), card = Hex(0xc89b63);
    const Rgba cardDark = Hex(0x9e7442), tape = Hex(0xe8d6a8);
    s.Fill(Net::Head, orange);
    s.Grain(Net::Head, 4, 68);
    Area f = s.Front(Net::Head);
    for (int x : {5, 7, 8, 10}) f.VLine(x, 1, 3, stripe);
    f.HLine(0, 2, 8, stripe);
    f.HLine(13, 15, 8, stripe);
    IrisEyes(f, 5, kWhite, Hex(0x5fbf3f));
    f.Stamp(7, 9, {"##", ".."}, Hex(0xf07a9a));
    f.Stamp(6, 10, {"#..#", ".##."}, Hex(0x5a3010));
    Whiskers(f, 10, kWhite);
    PointedEars(s, stripe, Hex(0xf5b5c5));
    Area ring = s.Ring(Net::Head);
    for (int x = 2; x < ring.W(); x += 4) ring.VLine(x, 2, 9, stripe);
    s.Front(Net::Head).VLine(2, 2, 2, stripe);
    // The cardboard box: dark corner edges, packing tape and "this way up" arrows.
    for (Net n : {Net::Body, Net::Leg}) {
        s.Fill(n, card);
        s.Grain(n, 4, 69 + static_cast<uint32_t>(n));
        const CharacterNet net = SkinCanvas::NetOf(n);
        Area r = s.Ring(n);
        // These are the first and last columns of each of the four faces, so both sides of every
        // vertical corner turn dark. On the body, with depth 8 and width 12, they are 0, 7, 8, 19,
        // 20, 27, 28 and 39. Taking the sizes from the net lets the same list serve the legs.
        for (int x : {0, net.d - 1, net.d, net.d + net.w - 1, net.d + net.w, 2 * net.d + net.w - 1,
                      2 * net.d + net.w, r.W() - 1}) {
            r.VLine(x, 0, r.H() - 1, cardDark);
        }
    }
    // The tape goes on after the corner lines so that it runs across them unbroken, and the strip
    // on the top face continues it over the lid.
    s.Band(Net::Body, 0, 2, tape);
    s.Top(Net::Body).Rect(5, 0, 2, 8, tape);
    Area b = s.Front(Net::Body);
    b.Stamp(2, 5, {".#...#.", "###.###", ".#...#.", ".#...#."}, Hex(0x5a3a1a));
    b.Rect(2, 10, 8, 2, Hex(0xd9453a));
    s.Fill(Net::Arm, orange);
    s.Grain(Net::Arm, 4, 71);
    // Stripes fall in rows 1, 4 and 7, one row each, which keeps them clear of the light paw
    // starting in row 11. The bottom is a separate face and needs its own fill, or the paw would
    // end in orange.
    for (int y = 1; y < 10; y += 3) s.Band(Net::Arm, y, 1, stripe);
    s.Band(Net::Arm, 11, 2, Hex(0xfaf0e0));
    s.Bottom(Net::Arm).Fill(Hex(0xfaf0e0));
}

void Bear(SkinCanvas& s) {
    const Rgba brown = Hex(0x8b5a2b), light = Hex(0xd2a679);
    PaintAll(s, brown, 5, 72);
    Area f = s.Front(Net::Head);
    // The light muzzle must come first, as the nose, the two-column line below it and the mouth
    // are all drawn inside it.
    f.Ellipse(8, 10, 4, 3.2f, light);
    f.Stamp(6, 8, {"####", ".##."}, Hex(0x231510));
    f.VLine(7, 10, 11, Hex(0x231510));
    f.VLine(8, 10, 11, Hex(0x231510));
    f.HLine(6, 9, 12, Hex(0x231510));
    DotEyes(f, 5, Hex(0x1a1008));
    RoundEars(s, Darker(brown, 15), light);
    Belly(s, light);
    Paws(s, Darker(brown, 20), 2, Darker(brown, 20), 2);
    // The light sole pad is painted after Paws, so nothing that call puts on the feet can cover
    // it.
    s.Bottom(Net::Leg).Ellipse(3, 3, 2, 2, light);
}

void Fox(SkinCanvas& s) {
    const Rgba orange = Hex(0xe8762d), white = Hex(0xfaf3e8), black = Hex(0x231a18);
    PaintAll(s, orange, 4, 73);
    Area f = s.Front(Net::Head);
    f.Stamp(0, 7,
            {"#####......#####", "######....######", "################", "################",
             "################", "################", "################"},
            white);
    f.Rect(4, 5, 3, 2, Hex(0xf2b032));
    f.Rect(9, 5, 3, 2, Hex(0xf2b032));
    f.VLine(5, 5, 6, black);
    f.VLine(10, 5, 6, black);
    f.Rect(7, 9, 2, 2, black);
    f.Stamp(6, 11, {"#..#", ".##."}, black);
    PointedEars(s, orange, black);
    // PointedEars has just painted these corners orange. The small black stamps turn the outermost
    // three pixels of each ear into a dark tip and would be lost if they came earlier.
    s.Front(Net::Head).Stamp(0, 0, {"##", "#."}, black);
    s.Front(Net::Head).Stamp(14, 0, {"##", ".#"}, black);
    s.Front(Net::Body).Stamp(2, 0, {"########", ".######.", "..####..", "...##..."}, white);
    // The brush of a tail with its white tip, on the back.
    Area back = s.Back(Net::Body);
    back.Ellipse(6, 9, 3.5f, 5, Darker(orange, 10));
    back.Ellipse(6, 12.5f, 2.5f, 1.8f, white);
    // The leg is 12 rows high, so six rows from row 6 reach its lower end, and four rows from row
    // 9 do the same on the arm. The soles and palms are filled separately to carry the black
    // stockings underneath.
    s.Band(Net::Leg, 6, 6, black);
    s.Bottom(Net::Leg).Fill(black);
    s.Band(Net::Arm, 9, 4, black);
    s.Bottom(Net::Arm).Fill(black);
}

void Hedgehog(SkinCanvas& s) {
    const Rgba face = Hex(0xeed7ae), spine = Hex(0x6b4a2e), spineLight = Hex(0xb58a5a);
    s.Fill(Net::Head, spine);
    // Spines: rows of light-tipped spikes, offset every other row.
    auto spikes = [&](Area a) {
        for (int y = 0; y < a.H(); ++y) {
            for (int x = 0; x < a.W(); ++x) {
                // The pattern moves two columns every two rows and repeats after four. In rows 0
                // and 1 the light pixels are at x = 0, 4, 8; in rows 2 and 3 at 2, 6, 10. The dark
                // pixel sits halfway between two light ones, in the even rows only. The head ring
                // is 56 columns round, a multiple of 4, so the rows meet without a seam.
                if ((x + (y / 2) * 2) % 4 == 0) a.Px(x, y, spineLight);
                if ((x + (y / 2) * 2) % 4 == 2 && y % 2 == 0) a.Px(x, y, Darker(spine, 30));
            }
        }
    };
    spikes(s.Ring(Net::Head));
    spikes(s.Top(Net::Head));
    Area f = s.Front(Net::Head);
    // The gaps in the first two rows let the spines hang over the forehead like a fringe; below
    // them the face covers the full width.
    f.Stamp(0, 3,
            {"..##..##..##..##", ".##############.", "################", "################",
             "################", "################", "################", "################",
             "################", "################", "################"},
            face);
    DotEyes(f, 7, kInk);
    f.Rect(7, 10, 2, 2, kInk);
    f.Px(7, 10, Hex(0x777777));
    Cheeks(f, 10, kCheek);
    s.Fill(Net::Body, face);
    s.Back(Net::Body).Fill(spine);
    spikes(s.Back(Net::Body));
    // The body ring is 8, 12, 8 and 12 columns wide, so columns 0 to 2 and 25 to 27 are the edges
    // of the two sides next to the back. They carry the spine colour a little way round the body.
    s.Ring(Net::Body).Rect(0, 0, 3, 14, spine);
    s.Ring(Net::Body).Rect(25, 0, 3, 14, spine);
    s.Fill(Net::Arm, face);
    s.Fill(Net::Leg, face);
    Paws(s, Darker(face, 25), 2, Hex(0x5a4030), 2);
}

void Donkey(SkinCanvas& s) {
    const Rgba grey = Hex(0x8e8478), muzzle = Hex(0xdcd3c4), mane = Hex(0x3f352c);
    PaintAll(s, grey, 4, 74);
    LongEars(s, Darker(grey, 15), Hex(0xd8a8a8));
    Area top = s.Top(Net::Head);
    // The mane is one strip two columns wide, kept in the middle from face to face. On the head,
    // 16 wide, that is column 7; on the body, 12 wide, it is column 5. It also runs down the
    // forehead for three rows.
    top.Rect(7, 0, 2, 12, mane);
    s.Back(Net::Head).Rect(7, 0, 2, 14, mane);
    s.Back(Net::Body).Rect(5, 0, 2, 14, mane);
    Area f = s.Front(Net::Head);
    f.Rect(7, 0, 2, 3, mane);
    f.Rect(2, 8, 12, 6, muzzle);
    f.Rect(3, 7, 10, 1, muzzle);
    f.Rect(4, 10, 2, 1, Hex(0x4a3a30));
    f.Rect(10, 10, 2, 1, Hex(0x4a3a30));
    f.HLine(6, 9, 12, Hex(0x6a5a50));
    f.Rect(3, 4, 3, 3, kWhite);
    f.Rect(10, 4, 3, 3, kWhite);
    f.Rect(4, 5, 2, 2, kInk);
    f.Rect(10, 5, 2, 2, kInk);
    Belly(s, muzzle);
    Paws(s, Hex(0x3a3430), 2, Hex(0x3a3430), 2);
}

// The mane passes over the head and ends in row 2 of the body's back, exactly where the saddle
// cloth begins in row 3.
void Horse(SkinCanvas& s) {
    const Rgba chestnut = Hex(0xa0522d), mane = Hex(0x2b1a10), blaze = Hex(0xfaf6ee);
    PaintAll(s, chestnut, 4, 75);
    Area f = s.Front(Net::Head);
    f.Rect(6, 0, 4, 3, mane);
    f.Rect(7, 3, 2, 7, blaze);
    f.Rect(3, 10, 10, 4, Darker(chestnut, 25));
    f.Rect(5, 11, 1, 2, kInk);
    f.Rect(10, 11, 1, 2, kInk);
    f.Rect(2, 5, 3, 2, kWhite);
    f.Rect(11, 5, 3, 2, kWhite);
    f.Rect(3, 5, 2, 2, kInk);
    f.Rect(11, 5, 2, 2, kInk);
    f.Stamp(0, 0, {"##", "#."}, mane);
    f.Stamp(14, 0, {"##", ".#"}, mane);
    s.Top(Net::Head).Rect(5, 0, 6, 12, mane);
    s.Back(Net::Head).Rect(4, 0, 8, 14, mane);
    s.Back(Net::Body).Rect(5, 0, 2, 3, mane);
    // A red saddle cloth on the back and white socks above dark hooves.
    s.Back(Net::Body).Rect(1, 3, 10, 6, Hex(0xb01e2a));
    // One pixel smaller on every side than the cloth, so the red shows as a border round the
    // saddle.
    s.Back(Net::Body).Rect(2, 4, 8, 4, Hex(0x7a3a1a));
    // The socks take rows 7 to 9 of the 12-row leg, leaving the last two rows to the hooves.
    s.Band(Net::Leg, 7, 3, blaze);
    Paws(s, Darker(chestnut, 20), 2, Hex(0x2a2a2a), 2);
}

// Horns that stick out sideways at the top of the head.
void SideHorns(SkinCanvas& s, Rgba horn, int y) {
    // Each horn is a bar in rows y and y + 1 with a tip two rows higher at its outer end, so y
    // must be at least 2. With y = 3 the bars fill rows 3 and 4 and the tips rows 1 and 2.
    Area f = s.Front(Net::Head);
    f.Rect(0, y, 3, 2, horn);
    f.Rect(13, y, 3, 2, horn);
    f.Rect(0, y - 2, 1, 2, horn);
    f.Rect(15, y - 2, 1, 2, horn);
    Area ring = s.Ring(Net::Head);
    // The front occupies ring columns 12 to 27, so the bars at 8 to 11 and 28 to 31 touch it on
    // either side and the horns bend round the corners of the head. If the head's size changes,
    // these columns must change too.
    ring.Rect(8, y, 4, 2, horn);
    ring.Rect(28, y, 4, 2, horn);
    ring.Rect(8, y - 2, 1, 2, horn);
    ring.Rect(31, y - 2, 1, 2, horn);
}

void Bull(SkinCanvas& s) {
    const Rgba brown = Hex(0x4a2e20), muzzle = Hex(0xc99d90);
    PaintAll(s, brown, 4, 76);
    Area f = s.Front(Net::Head);
    f.Rect(2, 9, 12, 5, muzzle);
    f.Rect(4, 10, 2, 2, Hex(0x4a2a20));
    f.Rect(10, 10, 2, 2, Hex(0x4a2a20));
    f.EllipseRing(8, 12.5f, 2.5f, 1.8f, 1, kGold);
    f.Rect(3, 6, 3, 2, kWhite);
    f.Rect(10, 6, 3, 2, kWhite);
    f.Rect(4, 6, 2, 2, kInk);
    f.Rect(10, 6, 2, 2, kInk);
    f.Line(2, 4, 6, 5, Hex(0x1a0e08));
    f.Line(13, 4, 9, 5, Hex(0x1a0e08));
    f.Stamp(6, 0, {"####", ".##."}, Hex(0x7a4e38));
    // The horns come after the brows and cover their outer ends, for example the pixel at column
    // 2, row 4.
    SideHorns(s, Hex(0xf0e6cc), 3);
    s.Front(Net::Body).Ellipse(6, 5, 5, 4, Hex(0x6a4634));
    Paws(s, Hex(0x1e1a18), 2, Hex(0x1e1a18), 2);
}

void DiabloBull(SkinCanvas& s) {
    const Rgba red = Hex(0xb31717), dark = Hex(0x6e0c0c), black = Hex(0x151212);
    PaintAll(s, red, 5, 77);
    Area f = s.Front(Net::Head);
    f.Rect(2, 9, 12, 5, dark);
    f.Rect(4, 10, 2, 2, black);
    f.Rect(10, 10, 2, 2, black);
    f.EllipseRing(8, 12.5f, 2.5f, 1.8f, 1, Hex(0xc0c0c8));
    f.Rect(3, 6, 3, 2, Hex(0xffe14d));
    f.Rect(10, 6, 3, 2, Hex(0xffe14d));
    f.Px(5, 7, Hex(0xff7a1a));
    f.Px(10, 7, Hex(0xff7a1a));
    f.Line(2, 3, 6, 5, black);
    f.Line(13, 3, 9, 5, black);
    SideHorns(s, black, 3);
    // Lengthens the horn tips, which SideHorns ends in row 1, up to the top edge of the face.
    f.Rect(0, 0, 1, 3, black);
    f.Rect(15, 0, 1, 3, black);
    // Flames lick up from the hooves and the hem of the body.
    for (Net n : {Net::Leg, Net::Body, Net::Arm}) {
        Area r = s.Ring(n);
        for (int x = 0; x < r.W(); ++x) {
            // The remainder of 0 to 3 makes each flame 3 to 6 rows high. Column and part feed the
            // hash, so neighbouring columns can differ in height while the same pixel column is
            // computed the same way on every run.
            const int rows = 3 + static_cast<int>(Hash2(x, static_cast<int>(n), 9) % 4);
            r.VLine(x, r.H() - rows, r.H() - 1, Hex(0xff7a1a));
            // Yellow starts two rows below the orange tip and covers the rest. A flame of 3 rows
            // on the 14-row body is orange in rows 11 and 12 and yellow in row 13.
            r.VLine(x, r.H() - rows + 2, r.H() - 1, Hex(0xffd84d));
        }
    }
    // A pointed tail on the back.
    Area back = s.Back(Net::Body);
    // Drawn after the flames, which can reach up to row 8 on the body and would cut off the barbed
    // end of the tail.
    back.Line(6, 2, 6, 7, black);
    back.Line(6, 7, 8, 9, black);
    back.Stamp(7, 9, {"###", ".#."}, black);
    Paws(s, black, 2, black, 1);
}

void Bunny(SkinCanvas& s) {
    const Rgba white = Hex(0xf7f7f7), grey = Hex(0xdcdce2), pink = Hex(0xf6b3c6);
    PaintAll(s, white, 2, 78);
    LongEars(s, white, pink);
    Area f = s.Front(Net::Head);
    DotEyes(f, 5, Hex(0x2a1a2a));
    f.Rect(7, 8, 2, 1, Hex(0xf07a9a));
    f.Stamp(6, 9, {"#..#", ".##."}, Hex(0x9a6a7a));
    f.Rect(7, 11, 2, 2, kWhite);
    f.Px(7, 11, grey);
    Whiskers(f, 9, grey);
    Cheeks(f, 8, pink);
    s.Back(Net::Body).Ellipse(6, 10, 3, 3, Hex(0xffffff));
    // The tail is white on almost white fur, so the grey outline is what makes it visible.
    s.Back(Net::Body).EllipseRing(6, 10, 3, 3, 1, grey);
    Belly(s, Hex(0xffffff));
    Paws(s, pink, 1, grey, 2);
}

void Chick(SkinCanvas& s) {
    const Rgba yellow = Hex(0xffd93b), light = Hex(0xffec8a), beak = Hex(0xff9f1c);
    PaintAll(s, yellow, 3, 79);
    Area f = s.Front(Net::Head);
    DotEyes(f, 5, kInk);
    f.Stamp(6, 8, {"####", ".##."}, beak);
    Cheeks(f, 8, Hex(0xffa07a));
    f.Stamp(6, 0, {".#.#", "..#."}, Darker(yellow, 20));
    s.Top(Net::Head).Stamp(6, 4, {".#..", "##.#", ".##.", "..#."}, Darker(yellow, 20));
    Belly(s, light);
    s.Band(Net::Arm, 9, 4, Darker(yellow, 12));
    s.Fill(Net::Leg, beak);
    // The leg is filled in the beak colour first, then the top three rows go back to yellow as
    // down.
    s.Band(Net::Leg, 0, 3, yellow);
}

void ChocBunny(SkinCanvas& s) {
    const Rgba choc = Hex(0x7b4a26), dark = Hex(0x5a3418), shine = Hex(0xa36d3d);
    PaintAll(s, choc, 3, 81);
    LongEars(s, choc, dark);
    // Thin highlights every seven columns, at 1, 8, 15 and so on, give the chocolate its sheen.
    // They cross the face and the neck, so the eyes and the ribbon are painted later. The legs are
    // left out because the foil replaces them completely.
    for (Net n : {Net::Head, Net::Body, Net::Arm}) {
        Area r = s.Ring(n);
        for (int x = 0; x < r.W(); x += 7) r.VLine(x + 1, 1, r.H() - 3, shine);
    }
    Area f = s.Front(Net::Head);
    WhiteEyes(f, 5, dark);
    f.Rect(7, 8, 2, 1, Hex(0xf4a6c0));
    f.Stamp(6, 9, {"#..#", ".##."}, Hex(0xf5e6d0));
    // Red ribbon with a golden bell at the neck, a golden foil base.
    s.Band(Net::Body, 0, 2, Hex(0xd62839));
    Area b = s.Front(Net::Body);
    b.Stamp(2, 0, {"##..##", "######", "##..##"}, Hex(0xd62839));
    b.Rect(5, 2, 2, 2, kGold);
    b.Px(5, 3, kGoldDark);
    s.Fill(Net::Leg, Hex(0xd4af37));
    s.Grain(Net::Leg, 12, 82);
}

void EggChick(SkinCanvas& s) {
    const Rgba yellow = Hex(0xffd93b), shell = Hex(0xfaf5e6), speck = Hex(0xc8b89a);
    PaintAll(s, yellow, 3, 83);
    Area f = s.Front(Net::Head);
    DotEyes(f, 6, kInk);
    f.Stamp(6, 9, {"####", ".##."}, Hex(0xff9f1c));
    Cheeks(f, 9, Hex(0xffa07a));
    // A cap of broken shell on the head and the rest of the egg round the body.
    s.Top(Net::Head).Fill(shell);
    s.Band(Net::Head, 0, 2, shell);
    Area ring = s.Ring(Net::Head);
    // Row 2 is shell all round, and every fourth column reaches one row further down, which gives
    // the cap its jagged rim.
    for (int x = 0; x < ring.W(); ++x) ring.VLine(x, 2, 2 + (x % 4 == 1 ? 1 : 0), shell);
    for (Net n : {Net::Body, Net::Leg}) {
        s.Fill(n, shell);
        s.Ring(n).Speckle(speck, 14, 84 + static_cast<uint32_t>(n));
    }
    Area body = s.Ring(Net::Body);
    for (int x = 0; x < body.W(); ++x) {
        // Gives the depths 0, 1, 2, 1 for each group of four columns. Row 0 always counts as well,
        // so 1, 2, 3 and 2 pixels turn yellow, and the shell below ends in a zigzag.
        const int depth = (x % 4 < 2) ? x % 4 : 4 - x % 4;
        body.VLine(x, 0, depth, yellow);
    }
    s.Top(Net::Body).Fill(yellow);
    s.Band(Net::Leg, 10, 2, Hex(0xff9f1c));
    s.Bottom(Net::Leg).Fill(Hex(0xff9f1c));
    s.Band(Net::Arm, 9, 4, Darker(yellow, 12));
}

void BlackCat(SkinCanvas& s) {
    const Rgba black = Hex(0x1e1e26), grey = Hex(0x3c3c4a);
    PaintAll(s, black, 3, 85);
    Area f = s.Front(Net::Head);
    f.Rect(3, 5, 3, 3, Hex(0xc8e63c));
    f.Rect(10, 5, 3, 3, Hex(0xc8e63c));
    f.VLine(4, 5, 7, kInk);
    f.VLine(11, 5, 7, kInk);
    f.Rect(7, 9, 2, 1, Hex(0xf07a9a));
    f.Stamp(6, 10, {"#..#", ".##."}, grey);
    Whiskers(f, 10, Hex(0xb0b0bc));
    // The outer colour equals the coat, so only the pink inside of the ears stands out.
    PointedEars(s, black, Hex(0xe58aa8));
    s.Band(Net::Body, 0, 1, Hex(0x8a3ac8));
    s.Front(Net::Body).Rect(5, 1, 2, 2, kGold);
    // A curling tail up the back.
    Area back = s.Back(Net::Body);
    // Each stroke starts where the last one ended, so the tail stays in one piece from the bottom
    // row up to the curl at column 10.
    back.Line(6, 13, 6, 6, grey);
    back.Line(6, 6, 8, 3, grey);
    back.Line(8, 3, 10, 3, grey);
    back.Px(10, 4, grey);
    Paws(s, grey, 1, grey, 1);
}

void PiggyBank(SkinCanvas& s) {
    const Rgba pink = Hex(0xf8b8cc), gloss = Hex(0xfde6ee), dark = Hex(0xe08aa6);
    // Zero in place of the usual 2 to 5 keeps the coat flat like glazed china; the slanted streaks
    // below supply the shine.
    PaintAll(s, pink, 0, 0);
    for (Net n : {Net::Head, Net::Body, Net::Arm, Net::Leg}) {
        Area r = s.Ring(n);
        for (int x = 1; x < r.W(); x += 6) r.Line(x, 1, x + 2, 3, gloss);
    }
    Area top = s.Top(Net::Head);
    // The coin slot, with a darker line under it as its lip.
    top.Rect(3, 5, 10, 2, Hex(0x2a1a22));
    top.HLine(3, 12, 7, dark);
    Area f = s.Front(Net::Head);
    // The smaller, lighter ellipse leaves a dark rim of the first one showing round the snout.
    f.Ellipse(8, 9.5f, 3.5f, 3, dark);
    f.Ellipse(8, 9.5f, 2.8f, 2.3f, Hex(0xfbc8d8));
    f.Rect(6, 9, 1, 2, Hex(0xa05a70));
    f.Rect(9, 9, 1, 2, Hex(0xa05a70));
    DotEyes(f, 4, kInk);
    f.Stamp(0, 0, {"###", "##.", "#.."}, dark);
    f.Stamp(13, 0, {"###", ".##", "..#"}, dark);
    // A painted coin and flowers on the glaze.
    Area b = s.Front(Net::Body);
    b.Ellipse(6, 7, 4, 4, kGold);
    b.EllipseRing(6, 7, 4, 4, 1, kGoldDark);
    b.Glyph('$', 5, 5, 1, kGoldDark);
    for (Area side : {s.Face(Net::Body, CharacterFace::PosX),
                      s.Face(Net::Body, CharacterFace::NegX), s.Back(Net::Body)}) {
        // The flower's middle, one pixel in from the stamp's corner at (2, 4), is (3, 5), which
        // the next line sets to gold.
        side.Stamp(2, 4, {".#.", "#o#", ".#."}, kWhite);
        side.Px(3, 5, kGold);
    }
    Paws(s, dark, 1, dark, 2);
}

}  // namespace

// Pairs each skin's name with the function that paints it; nothing is painted here. The painters
// are local to this file, so a new animal is reachable only once it has an entry in this list.
std::vector<SkinDesign> AnimalDesigns() {
    return {
        {"c_pig", Pig},
        {"c_chicken", Chicken},
        {"c_cow", Cow},
        {"c_pug", Pug},
        {"c_wolf", Wolf},
        {"c_catinbox", CatInBox},
        {"c_bear", Bear},
        {"c_fox", Fox},
        {"c_hedgehog", Hedgehog},
        {"c_donkey", Donkey},
        {"c_horse", Horse},
        {"c_bull", Bull},
        {"c_bunny", Bunny},
        {"c_chick", Chick},
        {"c_chocbunny", ChocBunny},
        {"c_eggchick", EggChick},
        {"c_blackcat", BlackCat},
        {"c_diablobull", DiabloBull},
        {"c_piggybank", PiggyBank},
    };
}

}  // namespace to::assetgen

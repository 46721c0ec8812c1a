// Skins of things: numbers, machines, planets, vehicles, treasure and sports balls.
#include <cmath>
#include <tuple>
#include <utility>

#include "NoiseSource.h"
#include "SkinDesign.h"
#include "SkinStrokes.h"

namespace to::assetgen {
namespace {

using namespace palette;

// Paints object skins onto the character's layout, one function per design. A design lays a base
// colour on the body parts, then adds panels, and finally small details and the face, so the order
// of strokes matters: moving a fill later would hide what came before. Coordinates are local to
// the Area being painted. On a ring, x runs round the part through a side, a wide face, the other
// side and the other wide face. ThingDesigns pairs the functions with texture names, and
// PaintCharacterTextures finds them by name and gives each a new canvas.
constexpr Net kNets[] = {Net::Head, Net::Body, Net::Arm, Net::Leg};
constexpr float kPi = 3.14159265f;

void Seven(SkinCanvas& s) {
    const Rgba red = Hex(0xe53935), cream = Hex(0xfff8e1);
    PaintAll(s, red, 3, 301);
    // The speckles go round the whole ring; filling the front afterwards leaves them on the sides
    // and back only.
    for (Net n : {Net::Head, Net::Body}) s.Ring(n).Speckle(kGold, 17, 302);
    Area f = s.Front(Net::Head);
    f.Fill(cream);
    f.BigGlyph('7', 3, 0, 2, red);
    f.VLine(0, 0, 13, kGold);
    f.VLine(15, 0, 13, kGold);
    // Three reels of sevens in a golden frame on the body.
    Area b = s.Front(Net::Body);
    // Gold goes down first so that the cream strip over rows 3 to 9 leaves a gold frame above and
    // below.
    b.Fill(kGold);
    b.Rect(0, 3, 12, 7, cream);
    // Each reel is four columns wide and its digit starts one column in, at 1, 5 and 9.
    for (int x : {0, 4, 8}) b.Glyph('7', x + 1, 4, 1, red);
    b.VLine(4, 3, 9, kGoldDark);
    b.VLine(7, 3, 9, kGoldDark);
    s.Fill(Net::Leg, Hex(0x9e1b1b));
    s.Band(Net::Arm, 10, 3, kGold);
}

void EightBall(SkinCanvas& s) {
    const Rgba black = Hex(0x121214);
    PaintAll(s, black, 2, 311);
    for (Net n : {Net::Head, Net::Body}) {
        Area f = s.Front(n);
        // The centre comes from the face's own size, so the same code fits the 16-wide head and
        // the 12-wide body.
        f.Ellipse(static_cast<float>(f.W()) / 2.0f, static_cast<float>(f.H()) / 2.0f, 4.6f, 4.6f,
                  kWhite);
        f.BigGlyph('8', f.W() / 2 - 2, f.H() / 2 - 3, 1, black);
    }
    Area f = s.Front(Net::Head);
    // The shine stays in columns 1 and 2, clear of the white spot, whose left edge is at 8 - 4.6 =
    // 3.4.
    f.Rect(1, 1, 2, 1, Hex(0x6a6a74));
    f.Px(1, 2, Hex(0x6a6a74));
    s.Top(Net::Head).Ellipse(5, 5, 2, 1.5f, Hex(0x4a4a54));
    Area back = s.Back(Net::Body);
    back.Ellipse(6, 7, 3, 3, kWhite);
    back.Glyph('8', 5, 5, 1, black);
}

void Washer(SkinCanvas& s) {
    const Rgba white = Hex(0xf2f4f7), grey = Hex(0xb9c0ca), water = Hex(0x5aa7e8);
    PaintAll(s, white, 2, 321);
    Area f = s.Front(Net::Head);
    // The door is built from large to small, each ellipse leaving a rim of the one before. The
    // water sits one row lower than the glass: both end at 12.6, but the glass starts at 1.4 and
    // the water at 3.4, which leaves an air gap on top.
    f.Ellipse(8, 7, 7, 7, grey);
    f.Ellipse(8, 7, 5.6f, 5.6f, Hex(0x8ac8f5));
    f.Ellipse(8, 8, 5.2f, 4.6f, water);
    f.Rect(4, 10, 4, 2, Hex(0xe85d75));
    f.Rect(8, 11, 3, 1, Hex(0xffd23f));
    f.Px(5, 4, kWhite);
    f.Px(11, 9, kWhite);
    // Drawn after the water and laundry so that the eyes lie on top of them.
    WhiteEyes(f, 6, kInk);
    // The control panel with a dial, a display and buttons, and the soap drawer.
    Area b = s.Front(Net::Body);
    b.Rect(0, 0, 12, 5, Hex(0xd0d5dc));
    b.Ellipse(2.5f, 2.5f, 1.8f, 1.8f, Hex(0x4a5260));
    b.Rect(5, 1, 4, 2, Hex(0x3ad07a));
    b.Px(10, 1, Hex(0xe53935));
    b.Px(10, 3, Hex(0x3a7bd5));
    b.Rect(1, 7, 6, 2, grey);
    b.HLine(2, 5, 8, Hex(0x8a929c));
    for (int y = 10; y < 14; y += 2) b.HLine(2, 9, y, Hex(0xd8dce2));
    s.Band(Net::Leg, 10, 2, Hex(0x8a929c));
}

void Clock(SkinCanvas& s) {
    const Rgba red = Hex(0xd7263d), face = Hex(0xfffaf0), wood = Hex(0x8a5a30);
    s.Fill(Net::Head, red);
    s.Grain(Net::Head, 3, 331);
    Area f = s.Front(Net::Head);
    // The darker disc is one pixel larger in radius than the face, so it remains as a rim.
    f.Ellipse(8, 7, 7, 7, Darker(red, 25));
    f.Ellipse(8, 7, 6, 6, face);
    // The middle of a 16-wide face falls between columns 7 and 8, so the marks at twelve, three,
    // six and nine are two pixels each. The first entry spells out std::pair to give the list a
    // type to deduce; bare braces alone could not.
    for (auto [x, y] :
         {std::pair{7, 1}, {8, 1}, {7, 12}, {8, 12}, {2, 6}, {2, 7}, {13, 6}, {13, 7}}) {
        f.Px(x, y, kInk);
    }
    for (auto [x, y] : {std::pair{4, 3}, {11, 3}, {4, 10}, {11, 10}}) f.Px(x, y, Hex(0x8a8a8a));
    // The long hand points at twelve and the short one, three right and two down, at about four.
    f.VLine(7, 2, 7, kInk);
    f.Line(8, 7, 11, 9, kInk);
    // The hub comes last to cover the joint of the hands.
    f.Rect(7, 6, 2, 2, Hex(0xd7263d));
    // Alarm bells and their hammer on top.
    Area top = s.Top(Net::Head);
    top.Ellipse(4, 7, 3, 3, kGold);
    top.Ellipse(12, 7, 3, 3, kGold);
    // Rings of the same radius as the bells outline them in a darker gold.
    top.EllipseRing(4, 7, 3, 3, 1, kGoldDark);
    top.EllipseRing(12, 7, 3, 3, 1, kGoldDark);
    top.Rect(7, 5, 2, 4, Hex(0x6a6a74));
    // A long-case body with a swinging pendulum behind glass.
    s.Fill(Net::Body, wood);
    s.Grain(Net::Body, 6, 332);
    Area b = s.Front(Net::Body);
    b.Rect(2, 1, 8, 12, Hex(0x3a2a1e));
    b.VLine(5, 1, 8, kGold);
    b.VLine(6, 1, 8, kGold);
    b.Ellipse(6, 9.5f, 2, 2, kGold);
    b.Px(5, 9, Hex(0xfff2b0));
    s.Fill(Net::Arm, red);
    s.Fill(Net::Leg, Darker(wood, 20));
    s.Band(Net::Leg, 10, 2, kGold);
}

// A round loudspeaker cone centred at (cx, cy).
void Cone(Area a, float cx, float cy, float r) {
    // Discs from large to small leave the surround, the cone and the centre cap showing. The
    // highlight moves up and left with the size: for a cone at (8, 7) with r = 6 it lands on pixel
    // (6, 5). The Area is passed by value, but painting through it still reaches the canvas.
    a.Ellipse(cx, cy, r, r, Hex(0x6a6a72));
    a.Ellipse(cx, cy, r - 1, r - 1, Hex(0x2e2e34));
    a.EllipseRing(cx, cy, r - 2, r - 2, 1, Hex(0x3e3e46));
    a.Ellipse(cx, cy, r * 0.35f, r * 0.35f, Hex(0x8a8a94));
    a.Px(static_cast<int>(cx - r * 0.2f), static_cast<int>(cy - r * 0.2f), Hex(0xc0c0c8));
}

void Speaker(SkinCanvas& s) {
    const Rgba box = Hex(0x1c1c20);
    PaintAll(s, box, 3, 341);
    for (Net n : kNets) {
        Area r = s.Ring(n);
        // Dots go on odd rows only and shift by one column from row to row: rows 1, 5 and 9 use
        // even columns, rows 3, 7 and 11 odd ones. That staggering makes the mesh.
        for (int y = 1; y < r.H(); y += 2) {
            for (int x = y % 4 == 1 ? 0 : 1; x < r.W(); x += 2) r.Px(x, y, Hex(0x2c2c32));
        }
    }
    Area f = s.Front(Net::Head);
    // Wipes the mesh from the front so that the cone sits on a plain panel; the body's front gets
    // the same treatment below.
    f.Fill(box);
    Cone(f, 8, 7, 6);
    f.Px(14, 12, Hex(0x3ad0ff));
    Area b = s.Front(Net::Body);
    b.Fill(box);
    Cone(b, 6, 5.5f, 5);
    Cone(b, 6, 12, 1.8f);
    s.Band(Net::Leg, 11, 1, Hex(0x4a4a52));
}

void Television(SkinCanvas& s) {
    const Rgba wood = Hex(0x8b5e34), screen = Hex(0x7fb8d8), dark = Hex(0x3a2a1e);
    s.Fill(Net::Head, wood);
    s.Grain(Net::Head, 6, 351);
    Area f = s.Front(Net::Head);
    // The dark bezel is one pixel larger than the screen on each side.
    f.Rect(1, 1, 11, 12, Hex(0x2a2a2e));
    f.Rect(2, 2, 9, 10, screen);
    // Scan lines come before the face, otherwise they would cut through the eyes and mouth.
    for (int y = 3; y < 12; y += 2) f.HLine(2, 10, y, Darker(screen, 8));
    f.Line(3, 3, 5, 3, kWhite);
    f.Rect(4, 5, 1, 2, Hex(0x1e3a5a));
    f.Rect(8, 5, 1, 2, Hex(0x1e3a5a));
    // The two ends sit above the middle three pixels, which makes a smile as wide as the span
    // between the eyes, columns 4 to 8.
    f.Stamp(4, 8, {"#...#", ".###."}, Hex(0x1e3a5a));
    f.Ellipse(13.5f, 3.5f, 1.3f, 1.3f, Hex(0xd8d8d8));
    f.Ellipse(13.5f, 7, 1.3f, 1.3f, Hex(0xd8d8d8));
    // Alternating rows beside the screen make the loudspeaker slots.
    for (int y = 9; y < 13; ++y) f.HLine(12, 14, y, y % 2 ? dark : Darker(wood, 15));
    // Rabbit-ear aerial on top.
    Area top = s.Top(Net::Head);
    top.Line(7, 7, 2, 1, Hex(0xc8c8d0));
    top.Line(8, 7, 13, 1, Hex(0xc8c8d0));
    // The base is painted after the two rods to cover their feet.
    top.Rect(6, 7, 4, 2, Hex(0x3a3a3e));
    s.Fill(Net::Body, Hex(0x4a4e5a));
    Area b = s.Front(Net::Body);
    b.Rect(1, 1, 10, 5, Darker(wood, 10));
    for (int y = 2; y < 6; ++y) b.HLine(2, 9, y, y % 2 ? dark : Darker(wood, 10));
    b.Rect(4, 8, 4, 5, Hex(0x2a2a30));
    for (int y = 9; y < 13; ++y) b.Px(5, y, Hex(0x7a7a84));
    b.Px(6, 9, Hex(0xe53935));
    s.Fill(Net::Arm, Hex(0x4a4e5a));
    s.Fill(Net::Leg, dark);
}

// Blue oceans, green and brown land and white clouds from smooth noise over the texture.
void Earth(SkinCanvas& s) {
    const Rgba ocean = Hex(0x2f6fd0), land = Hex(0x4caf50), hills = Hex(0x8d7a44);
    for (Net n : kNets) {
        s.Fill(n, ocean);
        // x and y restart at 0 in each area, so the noise is sampled from each area's own corner.
        // Adding the part's number to the last argument gives the head, body, arm and leg
        // different maps.
        for (Area a : {s.Ring(n), s.Top(n), s.Bottom(n)}) {
            for (int y = 0; y < a.H(); ++y) {
                for (int x = 0; x < a.W(); ++x) {
                    const float v =
                        ValueNoise(static_cast<float>(x) / 5.0f, static_cast<float>(y) / 4.0f,
                                   361 + static_cast<uint32_t>(n));
                    // The tests run from high to low, and the order matters: 0.7 is hills, 0.55
                    // land, 0.1 lighter water, and 0.3 matches none and stays plain ocean. Raising
                    // the 0.5 limit shrinks the land.
                    if (v > 0.62f) {
                        a.Px(x, y, hills);
                    } else if (v > 0.5f) {
                        a.Px(x, y, land);
                    } else if (v < 0.2f) {
                        a.Px(x, y, Lighter(ocean, 12));
                    }
                    // Clouds use a separate noise pattern at another scale and are tested last, so
                    // they can lie over both land and sea.
                    if (ValueNoise(static_cast<float>(x) / 4.0f + 9, static_cast<float>(y) / 3.0f,
                                   371) > 0.86f)
                        a.Px(x, y, kWhite);
                }
            }
        }
    }
    s.Top(Net::Head).Ellipse(8, 6, 6, 4, kWhite);
    s.Bottom(Net::Leg).Fill(kWhite);
    Area f = s.Front(Net::Head);
    // Clears two patches to ocean so that land or cloud does not run behind the eyes.
    f.Rect(3, 5, 3, 2, ocean);
    f.Rect(10, 5, 3, 2, ocean);
    WhiteEyes(f, 5, kInk);
    Smile(f, 9, Hex(0x0e2a60));
}

// Grey rock with round craters.
void Craters(SkinCanvas& s, Rgba rock, int count, uint32_t seed) {
    for (Net n : kNets) {
        // Fills the whole part, so a design that uses Craters must call it before its own details.
        s.Fill(n, rock);
        s.Grain(n, 5, seed + static_cast<uint32_t>(n));
        for (Area a : {s.Ring(n), s.Top(n)}) {
            NoiseSource rng(seed + 10 + static_cast<uint32_t>(n));
            // The number grows with the area's width to keep the density even: a count of 3 gives
            // 3 craters on a 16-wide area and 7 on a 40-wide ring.
            for (int i = 0; i < count * a.W() / 16; ++i) {
                // Centres fall on tenths of a pixel, from 0 to just under the area's size; radii
                // below run from 1.0 to 2.9.
                const float cx = static_cast<float>(rng.Next() % (a.W() * 10)) / 10.0f;
                const float cy = static_cast<float>(rng.Next() % (a.H() * 10)) / 10.0f;
                const float r = 1.0f + static_cast<float>(rng.Next() % 20) / 10.0f;
                // The lighter disc goes first, shifted down and right, and the dark one covers
                // most of it. What remains is a lit rim at the lower right; swapping the two lines
                // would bury the crater instead.
                a.Ellipse(cx + 0.4f, cy + 0.4f, r, r, Lighter(rock, 18));
                a.Ellipse(cx, cy, r, r, Darker(rock, 22));
            }
        }
    }
}

void Moon(SkinCanvas& s) {
    const Rgba rock = Hex(0xcfcfc6);
    Craters(s, rock, 3, 381);
    Area f = s.Front(Net::Head);
    // Covers the craters behind the closed eyes with plain rock so that the thin strokes stay
    // readable.
    f.Rect(2, 4, 12, 6, rock);
    // Sleepy closed eyes and a content smile.
    f.Stamp(3, 6, {"#..#", ".##."}, Hex(0x4a4a52));
    f.Stamp(9, 6, {"#..#", ".##."}, Hex(0x4a4a52));
    Smile(f, 10, Hex(0x4a4a52));
    Cheeks(f, 8, Hex(0xe8b0b0));
}

void Mars(SkinCanvas& s) {
    const Rgba rust = Hex(0xc1440e);
    Craters(s, rust, 2, 391);
    for (Net n : kNets) {
        Area r = s.Ring(n);
        for (int y = 0; y < r.H(); ++y) {
            for (int x = 0; x < r.W(); ++x) {
                // Only noise above 0.65 darkens a pixel, which leaves separate dusty patches. They
                // go on after Craters and so run over the craters as well.
                if (ValueNoise(static_cast<float>(x) / 4.0f, static_cast<float>(y) / 3.0f, 395) >
                    0.65f)
                    r.Px(x, y, Hex(0x8e2f0a));
            }
        }
    }
    s.Top(Net::Head).Ellipse(8, 6, 4, 3, Hex(0xfff4ec));
    // One pale row round the head's upper edge carries the polar cap over from the top face.
    s.Band(Net::Head, 0, 1, Hex(0xfff4ec));
    Area f = s.Front(Net::Head);
    // Clears craters and dust from the face area before the features are drawn.
    f.Rect(2, 4, 12, 7, rust);
    ObjectFace(f, 5, Hex(0x3a0e04), false);
}

// Black tyres with silver hubs on the legs.
void Wheels(SkinCanvas& s, Rgba hub) {
    // Repaints the whole leg, so it replaces the base colour the caller put there.
    s.Fill(Net::Leg, Hex(0x1e1e22));
    // Hubs belong on the two outward-facing sides of a leg; the ring columns 6 to 11 below get the
    // tread instead.
    for (CharacterFace side : {CharacterFace::PosX, CharacterFace::NegX}) {
        Area a = s.Face(Net::Leg, side);
        a.Ellipse(3, 8, 2.2f, 2.2f, hub);
        a.Px(3, 8, Hex(0x3a3a40));
    }
    Area r = s.Ring(Net::Leg);
    // Lighter bars on even rows only, which leaves dark grooves between them.
    for (int y = 0; y < r.H(); y += 2) r.HLine(6, 11, y, Hex(0x2e2e34));
}

void Car(SkinCanvas& s) {
    const Rgba red = Hex(0xd7263d), glass = Hex(0x9ad3ff);
    PaintAll(s, red, 2, 401);
    Area f = s.Front(Net::Head);
    // The dark frame is one pixel larger than the glass on each side.
    f.Rect(1, 3, 14, 8, Hex(0x3a3a44));
    f.Rect(2, 4, 12, 6, glass);
    f.Line(3, 9, 7, 5, kWhite);
    DotEyes(f, 5, kInk);
    Area ring = s.Ring(Net::Head);
    // Ring columns on the head: 0 to 11 are one side, 28 to 39 the other and 40 to 55 the back.
    // The three windows leave a margin of red inside each of those spans.
    ring.Rect(1, 4, 10, 5, glass);
    ring.Rect(29, 4, 10, 5, glass);
    ring.Rect(42, 4, 12, 5, glass);
    // Racing stripes over the roof, the bonnet and the boot.
    for (Area a : {s.Top(Net::Head), s.Front(Net::Body)})
        a.Rect(a.W() / 2 - 2, 0, 4, a.H(), kWhite);
    // Carries the roof stripe down to the windscreen frame at row 3. Columns 6 to 9 match the
    // roof's 16 / 2 - 2 = 6, so the stripe does not jump at the edge.
    s.Front(Net::Head).Rect(6, 0, 4, 3, kWhite);
    s.Back(Net::Head).Rect(6, 0, 4, 3, kWhite);
    Area b = s.Front(Net::Body);
    // Lamps, grille, bumper and plate follow the stripe so that they cover it where they meet.
    b.Rect(1, 3, 3, 2, Hex(0xfff6b0));
    b.Rect(8, 3, 3, 2, Hex(0xfff6b0));
    b.Rect(3, 7, 6, 3, Hex(0x1e1e22));
    for (int x = 4; x < 9; x += 2) b.VLine(x, 7, 9, Hex(0x9a9aa4));
    b.Rect(0, 11, 12, 1, Hex(0xc8c8d0));
    b.Rect(4, 12, 4, 2, kWhite);
    Area back = s.Back(Net::Body);
    back.Rect(1, 3, 3, 2, Hex(0xff4a4a));
    back.Rect(8, 3, 3, 2, Hex(0xff4a4a));
    Wheels(s, Hex(0xc8c8d0));
}

void Truck(SkinCanvas& s) {
    const Rgba yellow = Hex(0xf2a900), chrome = Hex(0xd0d4da), glass = Hex(0x9ad3ff);
    PaintAll(s, yellow, 3, 411);
    Area f = s.Front(Net::Head);
    f.Rect(0, 0, 16, 1, Hex(0x2a2a2e));
    for (int x : {2, 5, 10, 13}) f.Px(x, 0, Hex(0xff7a1a));
    // The two panes stop at column 6 and start again at column 9, leaving a yellow pillar two
    // columns wide.
    f.Rect(1, 3, 6, 7, glass);
    f.Rect(9, 3, 6, 7, glass);
    f.Rect(1, 2, 14, 1, Hex(0x2a2a2e));
    DotEyes(f, 5, kInk);
    f.Line(2, 8, 4, 6, kWhite);
    // Both side windows begin two columns into their side, which starts at ring column 0 and 28.
    s.Ring(Net::Head).Rect(2, 3, 8, 6, glass);
    s.Ring(Net::Head).Rect(30, 3, 8, 6, glass);
    // Chrome grille with round lamps and a black bumper.
    Area b = s.Front(Net::Body);
    b.Rect(2, 0, 8, 9, chrome);
    // Slats at columns 3, 5, 7 and 9 leave chrome showing between them.
    for (int x = 3; x < 10; x += 2) b.VLine(x, 1, 8, Hex(0x6a6e78));
    b.Ellipse(1, 3, 1.2f, 1.5f, Hex(0xfff6b0));
    b.Ellipse(11, 3, 1.2f, 1.5f, Hex(0xfff6b0));
    b.Rect(0, 10, 12, 3, Hex(0x1e1e22));
    b.Rect(4, 11, 4, 1, kWhite);
    // Each row repeats the pattern one column further right, so the blocks read as slanted warning
    // stripes.
    s.Back(Net::Body).Stamp(0, 2, {"##..##..##..", ".##..##..##.", "..##..##..##"}, Hex(0x2a2a2e));
    s.Fill(Net::Arm, chrome);
    s.Top(Net::Arm).Fill(Hex(0x2a2a2e));
    for (int y = 2; y < 13; y += 3) s.Band(Net::Arm, y, 1, Hex(0x9aa0aa));
    Wheels(s, yellow);
}

void LondonBus(SkinCanvas& s) {
    const Rgba red = Hex(0xd11f26), glass = Hex(0x2b3a4a), cream = Hex(0xf4ead0);
    PaintAll(s, red, 2, 421);
    // Upper deck windows round the head, lower deck round the body, a cream band between.
    for (auto [net, y0, rows] : {std::tuple{Net::Head, 4, 6}, std::tuple{Net::Body, 3, 5}}) {
        Area r = s.Ring(net);
        // A band of glass goes all the way round first, then a red post every fourth column cuts
        // it into windows. The posts end at y0 + rows - 1, the last glass row: 4 to 9 on the head
        // and 3 to 7 on the body.
        r.Rect(0, y0, r.W(), rows, glass);
        for (int x = 0; x < r.W(); x += 4) r.VLine(x, y0, y0 + rows - 1, red);
        // A light pixel just right of each post, on the top row of the glass, gives every pane a
        // glint.
        for (int x = 1; x < r.W(); x += 4) r.Px(x, y0, Hex(0x6a8aa4));
    }
    s.Band(Net::Body, 0, 2, cream);
    Area f = s.Front(Net::Head);
    f.Rect(2, 0, 12, 3, Hex(0x141414));
    f.Glyph('9', 3, 0, 1, Hex(0xffc21a));
    f.Rect(7, 1, 6, 1, Hex(0xffc21a));
    // Repaints the front glass to remove the ring's posts, then a single red one divides the
    // windscreen. The body's front is cleared the same way further down.
    f.Rect(1, 4, 14, 6, glass);
    f.VLine(8, 4, 9, red);
    DotEyes(f, 6, kWhite);
    Area b = s.Front(Net::Body);
    b.Rect(1, 3, 10, 5, glass);
    b.Rect(0, 9, 2, 2, Hex(0xfff6b0));
    b.Rect(10, 9, 2, 2, Hex(0xfff6b0));
    b.Rect(3, 9, 6, 3, Hex(0x2a2a2e));
    for (int x = 4; x < 9; x += 2) b.VLine(x, 9, 11, Hex(0x9a9aa4));
    b.Rect(0, 12, 12, 2, Hex(0x1e1e22));
    s.Top(Net::Head).Fill(Darker(red, 8));
    s.Top(Net::Head).Rect(2, 2, 12, 8, Hex(0xe0e0e0));
    Wheels(s, red);
}

// Wooden planks with iron bands, for the treasure chest.
void Planks(SkinCanvas& s, Net n) {
    const Rgba wood = Hex(0x8b5a2b);
    s.Fill(n, wood);
    s.Grain(n, 6, 431 + static_cast<uint32_t>(n));
    for (Area a : {s.Ring(n), s.Top(n)}) {
        // A dark seam on rows 3, 7, 11 and so on leaves planks three rows high between them.
        for (int y = 3; y < a.H(); y += 4) a.HLine(0, a.W() - 1, y, Hex(0x5e3a1a));
    }
}

void Chest(SkinCanvas& s) {
    const Rgba iron = Hex(0x4a4a55), gold = kGold;
    // Planks fills the part, so this comes before the iron and gold.
    for (Net n : kNets) Planks(s, n);
    for (Net n : {Net::Head, Net::Body}) {
        const CharacterNet net = SkinCanvas::NetOf(n);
        Area r = s.Ring(n);
        // Two straps on each wide face, one column in from its edges. With d = 12 and w = 16 they
        // start at columns 13, 25, 41 and 53. Taking the positions from the net lets the same loop
        // serve both head and body.
        for (int x : {net.d + 1, net.d + net.w - 3, 2 * net.d + net.w + 1, r.W() - 3}) {
            r.Rect(x, 0, 2, r.H(), iron);
            r.Px(x, 2, Hex(0x9a9aa8));
            r.Px(x + 1, r.H() - 3, Hex(0x9a9aa8));
        }
    }
    // Columns 1 and 13 line up with the front straps, 13 - 12 and 25 - 12, so the iron continues
    // over the lid.
    s.Top(Net::Head).Rect(1, 0, 2, 12, iron);
    s.Top(Net::Head).Rect(13, 0, 2, 12, iron);
    // Gold spills out under the lid; the lock plate sits on the front.
    s.Band(Net::Head, 12, 2, Hex(0x2a1a0e));
    Area f = s.Front(Net::Head);
    // Every second coin is pushed one column right, giving 0, 3, 4, 7, 8, 11, 12 and 15, so the
    // gold looks heaped rather than evenly spaced.
    for (int x = 0; x < 16; x += 2) f.Px(x + (x / 2) % 2, 12, gold);
    f.Rect(6, 12, 4, 2, gold);
    WhiteEyes(f, 6, kInk);
    Area b = s.Front(Net::Body);
    // The plate, its darker inset and the keyhole are stacked from large to small.
    b.Rect(3, 0, 6, 6, gold);
    b.Rect(4, 1, 4, 4, kGoldDark);
    b.Rect(5, 2, 2, 1, kInk);
    b.Px(5, 3, kInk);
    b.Rect(0, 12, 12, 2, iron);
    s.Band(Net::Leg, 10, 2, iron);
}

void Safe(SkinCanvas& s) {
    const Rgba steel = Hex(0x8a929c), dark = Hex(0x545b66), light = Hex(0xc2c8d0);
    PaintAll(s, steel, 3, 441);
    for (Net n : {Net::Head, Net::Body}) {
        Area f = s.Front(n);
        // Light on the top and left edges and dark on the bottom and right makes the plate look
        // raised. The dark edges come later and so take the corners they share with the light
        // ones.
        f.Rect(0, 0, f.W(), 1, light);
        f.Rect(0, 0, 1, f.H(), light);
        f.Rect(0, f.H() - 1, f.W(), 1, dark);
        f.Rect(f.W() - 1, 0, 1, f.H(), dark);
        for (auto [x, y] :
             {std::pair{1, 1}, {f.W() - 2, 1}, {1, f.H() - 2}, {f.W() - 2, f.H() - 2}}) {
            f.Px(x, y, Hex(0xe8ecf0));
        }
    }
    // The combination dial with its number ticks.
    Area f = s.Front(Net::Head);
    f.Ellipse(8, 7, 5.5f, 5.5f, dark);
    f.Ellipse(8, 7, 4.5f, 4.5f, light);
    // Twelve pixels placed by hand just inside the dial's edge, two together at the top, bottom,
    // left and right because the centre lies between two columns and two rows.
    for (auto [x, y] : {std::pair{7, 2},
                        {8, 2},
                        {12, 6},
                        {12, 7},
                        {7, 11},
                        {8, 11},
                        {3, 6},
                        {3, 7},
                        {5, 3},
                        {10, 3},
                        {5, 10},
                        {10, 10}}) {
        f.Px(x, y, Hex(0x2a2e36));
    }
    f.Ellipse(8, 7, 2, 2, Hex(0x2a2e36));
    // The pointer rises from the knob towards the top ticks.
    f.Rect(7, 4, 2, 3, Hex(0x2a2e36));
    // The handle and heavy bolts on the body door, hinges on its side.
    Area b = s.Front(Net::Body);
    b.Rect(5, 3, 2, 8, Hex(0x3a3e46));
    b.Rect(3, 6, 6, 2, Hex(0x3a3e46));
    b.Px(5, 6, light);
    // The hinges go on one side face only, at the rows near the top and bottom of the door.
    for (int y : {2, 11}) s.Face(Net::Body, CharacterFace::NegX).Rect(6, y, 2, 2, dark);
    s.Band(Net::Leg, 9, 3, Hex(0x3a3e46));
    s.Top(Net::Head).Rect(1, 1, 14, 10, Lighter(steel, 8));
}

// The two halves of a ball's surface meet along a wave that runs round the ring; call
// seam(x, y) for every ring pixel on it.
template <typename F>
void WaveSeam(Area ring, float amplitude, F seam) {
    // The sine makes exactly two full turns over the ring's width, so the last column meets the
    // first without a jump. On a 40 x 14 ring with an amplitude of 14 / 3, the middle is 6.5 and y
    // swings between 2 and 11. seam is called once per column, so it must add thickness itself
    // where the wave is steep.
    for (int x = 0; x < ring.W(); ++x) {
        const float y = static_cast<float>(ring.H()) / 2.0f - 0.5f +
                        amplitude * std::sin(2.0f * kPi * 2.0f * static_cast<float>(x) /
                                             static_cast<float>(ring.W()));
        seam(x, static_cast<int>(std::lround(y)));
    }
}

void TennisBall(SkinCanvas& s) {
    const Rgba fuzz = Hex(0xd4e63a), line = Hex(0xf7f7f0);
    PaintAll(s, fuzz, 7, 451);
    for (Net n : kNets) {
        Area r = s.Ring(n);
        WaveSeam(r, static_cast<float>(r.H()) / 3.0f, [&](int x, int y) {
            // Two rows per column thicken the line and help it stay joined where the wave climbs
            // by more than one row.
            r.Px(x, y, line);
            r.Px(x, y + 1, line);
        });
    }
    // Two rows across the middle keep the line on the top as thick as the seam on the ring.
    s.Top(Net::Head).Line(0, 6, 15, 6, line);
    s.Top(Net::Head).Line(0, 7, 15, 7, line);
    ObjectFace(s.Front(Net::Head), 4, Hex(0x3a4a0a), false);
}

void SquashBall(SkinCanvas& s) {
    const Rgba black = Hex(0x1f1f22), yellow = Hex(0xffd400);
    PaintAll(s, black, 3, 461);
    for (Area a : {s.Top(Net::Head), s.Front(Net::Body), s.Back(Net::Body)}) {
        // The pair of dots is placed 2.5 pixels either side of the centre, so it stays centred on
        // faces of different widths.
        a.Ellipse(static_cast<float>(a.W()) / 2.0f - 2.5f, 3, 1.5f, 1.5f, yellow);
        a.Ellipse(static_cast<float>(a.W()) / 2.0f + 2.5f, 3, 1.5f, 1.5f, yellow);
    }
    Area f = s.Front(Net::Head);
    f.Rect(1, 1, 2, 1, Hex(0x5a5a64));
    WhiteEyes(f, 6, black);
    Smile(f, 10, kWhite);
}

void Volleyball(SkinCanvas& s) {
    const Rgba colours[3] = {Hex(0xf8f8f8), Hex(0xffd23f), Hex(0x2e5cb8)};
    for (Net n : kNets) {
        s.Fill(n, colours[0]);
        for (Area a : {s.Ring(n), s.Top(n), s.Bottom(n)}) {
            for (int y = 0; y < a.H(); ++y) {
                for (int x = 0; x < a.W(); ++x) {
                    // Counts stripes four rows high, bent by a sine that repeats every 12 columns.
                    // The whole part picks the colour and the fraction tells how far into the
                    // stripe the pixel lies.
                    const float band =
                        (static_cast<float>(y) +
                         2.5f * std::sin(2.0f * kPi * static_cast<float>(x) / 12.0f)) /
                        4.0f;
                    // Near the top the sine can make this negative, and the remainder keeps the
                    // sign: at x = 9, y = 0 the band is -0.625, the floor -1 and i = -1. Adding 3
                    // before the second remainder below turns that into index 2 instead of reading
                    // before the array.
                    const int i = static_cast<int>(std::floor(band)) % 3;
                    const float edge = band - std::floor(band);
                    // The first fifth of each stripe becomes a grey seam, which separates the
                    // colours.
                    a.Px(x, y, edge < 0.2f ? Hex(0x5a6070) : colours[(i + 3) % 3]);
                }
            }
        }
    }
    Area f = s.Front(Net::Head);
    // Gives the face a plain white ground, since the stripes would otherwise run through it.
    f.Rect(2, 4, 12, 6, colours[0]);
    ObjectFace(f, 5, Hex(0x1e2a50), true);
}

void Baseball(SkinCanvas& s) {
    const Rgba white = Hex(0xf7f5ee), red = Hex(0xd32f2f);
    PaintAll(s, white, 3, 471);
    for (Net n : {Net::Head, Net::Body}) {
        Area r = s.Ring(n);
        for (float offset : {-3.5f, 3.5f}) {
            WaveSeam(r, 2.0f, [&](int x, int y) {
                // The cast drops the half, so the seams run three rows above and three below the
                // wave. On a ring 14 rows high, with the stitches added, they stay within rows 0
                // to 13; a larger amplitude or offset would go past the edge.
                const int yy = y + static_cast<int>(offset);
                r.Px(x, yy, x % 2 ? red : Hex(0xe87070));
                // Even columns get a red pixel above and below a paler centre, which reads as a
                // cross stitch; odd columns keep a single red one.
                if (x % 2 == 0) {
                    r.Px(x, yy - 1, red);
                    r.Px(x, yy + 1, red);
                }
            });
        }
    }
    Area f = s.Front(Net::Head);
    // Clears the stitches that cross the middle of the front, where the eyes go.
    f.Rect(2, 5, 12, 4, white);
    ObjectFace(f, 5, Hex(0x2a2a30), false);
}

void Basketball(SkinCanvas& s) {
    const Rgba orange = Hex(0xe8711c), line = Hex(0x24201c);
    PaintAll(s, orange, 6, 481);
    for (Net n : kNets) s.Ring(n).Speckle(Darker(orange, 15), 4, 482 + static_cast<uint32_t>(n));
    for (Net n : {Net::Head, Net::Body}) {
        const CharacterNet net = SkinCanvas::NetOf(n);
        Area r = s.Ring(n);
        r.HLine(0, r.W() - 1, r.H() / 2, line);
        // Columns d + w / 2 and 2d + w + w / 2 are the centres of the two wide faces.
        r.VLine(net.d + net.w / 2, 0, r.H() - 1, line);
        r.VLine(2 * net.d + net.w + net.w / 2, 0, r.H() - 1, line);
        // The two sides start at 0 and d + w. Sub gives each its own coordinates, so one curved
        // seam formula, centred on half the side's width and height, fits both.
        for (int side : {0, net.d + net.w}) {
            Area face = r.Sub(side, 0, net.d, net.h);
            face.EllipseRing(static_cast<float>(net.d) / 2.0f, static_cast<float>(net.h) / 2.0f,
                             static_cast<float>(net.d) / 2.0f - 1, static_cast<float>(net.h) / 2.0f,
                             1, line);
        }
    }
    // Column 8 is the centre of the 16-wide head, so the line meets the one coming up the front.
    s.Top(Net::Head).VLine(8, 0, 11, line);
    s.Top(Net::Head).HLine(0, 15, 6, line);
    Area f = s.Front(Net::Head);
    // Small orange patches remove speckles behind the eyes.
    f.Rect(3, 4, 3, 2, orange);
    f.Rect(10, 4, 3, 2, orange);
    DotEyes(f, 4, line);
    Smile(f, 9, line);
}

void HandEgg(SkinCanvas& s) {
    const Rgba leather = Hex(0x8b4a2b), white = Hex(0xf7f2e8);
    PaintAll(s, leather, 6, 491);
    // Laces over the top and white stripes at both ends.
    Area top = s.Top(Net::Head);
    top.Rect(7, 1, 2, 10, white);
    // Short cross bars on even rows over the long central strip form the laces.
    for (int y = 2; y < 11; y += 2) top.HLine(5, 10, y, white);
    Area f = s.Front(Net::Head);
    // Brings the strip and one more cross bar over the edge onto the front, down to row 2.
    f.Rect(7, 0, 2, 3, white);
    f.HLine(5, 10, 1, white);
    for (Net n : {Net::Head, Net::Body}) {
        const CharacterNet net = SkinCanvas::NetOf(n);
        Area r = s.Ring(n);
        // The stripes are mirrored: one lies a column in from the start of the first side, the
        // other a column in from the end of the second. With d = 12 and w = 16 they start at
        // columns 1 and 37.
        r.Rect(1, 0, 2, r.H(), white);
        r.Rect(net.d + net.w + net.d - 3, 0, 2, r.H(), white);
    }
    ObjectFace(f, 5, Hex(0x2a140a), false);
    s.Ring(Net::Body).Sub(0, 0, 40, 14).Speckle(Darker(leather, 20), 5, 492);
}

}  // namespace

// The names must match those in the skin and placeholder catalogues, as PaintCharacterTextures
// fails on a name it cannot find. The order here does not set the output order, which follows the
// catalogues; with a repeated name the first entry would win.
std::vector<SkinDesign> ThingDesigns() {
    return {
        {"c_7", Seven},
        {"c_8", EightBall},
        {"c_wash", Washer},
        {"c_clock", Clock},
        {"c_speaker", Speaker},
        {"c_tv", Television},
        {"c_earth", Earth},
        {"c_moon", Moon},
        {"c_mars", Mars},
        {"c_car", Car},
        {"c_truck", Truck},
        {"c_london", LondonBus},
        {"c_chest", Chest},
        {"c_safe", Safe},
        {"c_tennisball", TennisBall},
        {"c_squashball", SquashBall},
        {"c_volleyball", Volleyball},
        {"c_baseball", Baseball},
        {"c_basketball", Basketball},
        {"c_handegg", HandEgg},
    };
}

}  // namespace to::assetgen

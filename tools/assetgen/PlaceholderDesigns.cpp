// Looks for skins the player does not own yet, and the "error" look. Locked credit skins show
// a coin (a seasonal pattern for the three seasonal groups); locked achievement skins show a
// padlock until the achievement is reached and a golden trophy once it is.
#include "NoiseSource.h"
#include "SkinDesign.h"
#include "SkinStrokes.h"

namespace to::assetgen {
namespace {

using namespace palette;

constexpr Net kNets[] = {Net::Head, Net::Body, Net::Arm, Net::Leg};

// A plain figure with darker face edges, so the shape reads but nothing of the skin shows.
void Silhouette(SkinCanvas& s, Rgba c) {
    for (Net n : kNets) {
        s.Fill(n, c);
        for (CharacterFace face : {CharacterFace::PosX, CharacterFace::NegX, CharacterFace::PosY,
                                   CharacterFace::NegY, CharacterFace::PosZ, CharacterFace::NegZ}) {
            Area a = s.Face(n, face);
            // 18 percent becomes 46 of 256 in Mix, so a red of 107 drops to 88. The edges follow
            // the fill, which would wipe them.
            const Rgba edge = Darker(c, 18);
            a.HLine(0, a.W() - 1, 0, edge);
            a.HLine(0, a.W() - 1, a.H() - 1, edge);
            a.VLine(0, 0, a.H() - 1, edge);
            a.VLine(a.W() - 1, 0, a.H() - 1, edge);
        }
    }
}

// The credit coin: a gold disc with a darker rim and a raised star, as on the coin sprite.
void CoinIcon(Area a, float cx, float cy, float r) {
    // The rim is what the smaller gold disc leaves of the dark one, so the dark disc must come
    // first.
    a.Ellipse(cx, cy, r, r, kGoldDark);
    a.Ellipse(cx, cy, r - 1, r - 1, kGold);
    // The star is 5 x 5, so its corner lies two texels up and left of the truncated centre: a
    // centre of 6, 5.5 puts it at 4, 3.
    const int x = static_cast<int>(cx) - 2, y = static_cast<int>(cy) - 2;
    a.Stamp(x, y, {"..#..", ".###.", "#####", ".###.", ".#.#."}, Hex(0xfff0a0));
    a.Px(static_cast<int>(cx - r * 0.55f), static_cast<int>(cy - r * 0.55f), kWhite);
}

// Covers 10 x 11 texels from x, y: four rows of shackle, then seven of body, with a keyhole gap in
// the middle.
void Padlock(Area a, int x, int y, Rgba body, Rgba shackle) {
    a.Stamp(x, y, {"..######..", ".##....##.", ".#......#.", ".#......#."}, shackle);
    a.Stamp(x, y + 4,
            {"##########", "##########", "####..####", "####..####", "#####.####", "##########",
             "##########"},
            body);
    // Lightens the body's top row, so it has to follow the body's stamp.
    a.HLine(x, x + 9, y + 4, Lighter(body, 30));
}

void Purchase(SkinCanvas& s) {
    Silhouette(s, Hex(0x6b7a90));
    CoinIcon(s.Front(Net::Head), 8, 7, 6);
    CoinIcon(s.Front(Net::Body), 6, 7, 4.5f);
    CoinIcon(s.Back(Net::Body), 6, 7, 4.5f);
}

void Shop(SkinCanvas& s) {
    Silhouette(s, Hex(0x474c57));
    Padlock(s.Front(Net::Head), 3, 1, Hex(0xb9c0ca), Hex(0xe0e4ea));
    // With the lock at 3, 1 the upper keyhole gap falls on x 7 to 8, y 7 to 8, which this darkens.
    s.Front(Net::Head).Rect(7, 7, 2, 2, Hex(0x2a2e36));
    s.Front(Net::Head).Px(7, 9, Hex(0x2a2e36));
    s.Front(Net::Body).BigGlyph('?', 3, 3, 1, Hex(0x8a909c));
    s.Back(Net::Body).BigGlyph('?', 3, 3, 1, Hex(0x8a909c));
}

void Achievement(SkinCanvas& s) {
    const Rgba gold = Hex(0xf4c430), deep = Hex(0xd99a10);
    for (Net n : kNets) {
        s.Fill(n, gold);
        // The net's number moves the seed, so the side faces get 501 for the head up to 504 for
        // the leg.
        s.Grain(n, 6, 501 + static_cast<uint32_t>(n));
        s.Ring(n).Speckle(Hex(0xfffbe0), 16, 505 + static_cast<uint32_t>(n));
    }
    Area f = s.Front(Net::Head);
    f.Ellipse(8, 7, 7, 7, deep);
    f.Stamp(3, 2,
            {".....#....", "....###...", "##########", ".########.", "..######..", "..###.###.",
             ".##.....##", ".#.......#"},
            kWhite);
    f.Stamp(4, 2, {"....#....."}, kWhite);
    Area b = s.Front(Net::Body);
    b.Fill(deep);
    b.Stamp(2, 2,
            {"########", "#.####.#", "#.####.#", ".######.", "..####..", "...##...", "...##...",
             "..####..", ".######."},
            Hex(0xfff4b0));
    // The mark is cut into the cup in the background colour and starts on row 2, the cup's top
    // row.
    b.BigGlyph('!', 3, 2, 1, deep);
    b.Rect(5, 3, 2, 4, deep);
    // Closes the cup's rim again where the mark cut into it, so it must come after the mark.
    b.Stamp(3, 2, {"######"}, Hex(0xfff4b0));
    s.Back(Net::Body).BigGlyph('!', 3, 3, 1, kWhite);
}

// Pastel bands with zigzag edges and dots, as on a painted egg.
void EasterEgg(SkinCanvas& s) {
    const Rgba bands[4] = {Hex(0xf7a1c4), Hex(0xa8e6cf), Hex(0xfff3a3), Hex(0xc3b1e1)};
    for (Net n : kNets) {
        for (Area a : {s.Ring(n), s.Top(n), s.Bottom(n)}) {
            for (int y = 0; y < a.H(); ++y) {
                for (int x = 0; x < a.W(); ++x) {
                    // A triangle wave: x 0, 1, 2, 3 gives 0, 1, 2, 1 and then repeats. The head's
                    // ring is 56 texels round, a multiple of 4, so the zigzag meets itself there.
                    const int zig = (x % 4 < 2) ? x % 4 : 4 - x % 4;
                    // Bands are four rows deep and the colours repeat after 16. At y 3, x 0 is
                    // still in band 0, while x 1 has zig 1 and is already in band 1.
                    const int band = ((y + zig) / 4) % 4;
                    a.Px(x, y, bands[band]);
                    // The first row of each band turns white, leaving three rows of colour.
                    if ((y + zig) % 4 == 0) a.Px(x, y, kWhite);
                }
            }
            for (int y = 2; y < a.H(); y += 8) {
                for (int x = 1; x < a.W(); x += 4) a.Px(x, y, Hex(0xe0508a));
            }
        }
    }
    CoinIcon(s.Front(Net::Body), 6, 7, 4.5f);
    Area f = s.Front(Net::Head);
    f.Ellipse(8, 7, 4.5f, 6, kWhite);
    // One texel smaller than the white ellipse in both radii, which leaves a white outline round
    // the egg.
    f.Ellipse(8, 7, 3.5f, 5, Hex(0xf7a1c4));
    f.HLine(5, 10, 6, Hex(0xfff3a3));
    f.HLine(5, 10, 8, Hex(0xa8e6cf));
}

void Grass(SkinCanvas& s) {
    const Rgba green = Hex(0x5cb85c), dark = Hex(0x3d8b3d), light = Hex(0x8ed88e);
    for (Net n : kNets) {
        s.Fill(n, green);
        s.Grain(n, 5, 511 + static_cast<uint32_t>(n));
        for (Area a : {s.Ring(n), s.Top(n)}) {
            for (int x = 0; x < a.W(); ++x) {
                // Runs downwards so that a dark blade, which also takes the texel above, covers a
                // light one set there a step earlier.
                for (int y = 0; y < a.H(); ++y) {
                    const uint32_t h = Hash2(x, y, 515 + static_cast<uint32_t>(n));
                    // The test for 5 comes first: a hash of 35 gives a dark blade, 14 a light
                    // texel.
                    if (h % 5 == 0) {
                        a.Px(x, y, dark);
                        a.Px(x, y - 1, dark);
                    } else if (h % 7 == 0) {
                        a.Px(x, y, light);
                    }
                }
            }
            // Made anew for each area, so the ring and the top draw from the same sequence, fitted
            // to their own sizes.
            NoiseSource rng(520 + static_cast<uint32_t>(n));
            // One flower for every five texels of width: 11 on the head's ring, 3 on its top.
            for (int i = 0; i < a.W() / 5; ++i) {
                // Separate declarators fix the order of the draws, x before y. As two arguments of
                // one call their order would be up to the compiler.
                const int x = static_cast<int>(rng.Next() % a.W()),
                          y = static_cast<int>(rng.Next() % a.H());
                const Rgba petal = (i % 3 == 0)   ? kWhite
                                   : (i % 3 == 1) ? Hex(0xffd23f)
                                                  : Hex(0xf06a8a);
                a.Px(x - 1, y, petal);
                a.Px(x + 1, y, petal);
                a.Px(x, y - 1, petal);
                a.Px(x, y + 1, petal);
                a.Px(x, y, Hex(0xffb020));
            }
        }
    }
    Area f = s.Front(Net::Head);
    f.Ellipse(8, 7, 5, 5, Hex(0xffd23f));
    f.EllipseRing(8, 7, 6.5f, 6.5f, 1, Hex(0xffe98a));
    f.Ellipse(8, 7, 3.5f, 3.5f, Hex(0xffc21a));
    CoinIcon(s.Front(Net::Body), 6, 7, 4.5f);
}

void Halloween(SkinCanvas& s) {
    const Rgba pumpkin = Hex(0xf57c00), black = Hex(0x1d1a24), purple = Hex(0x6a1b9a);
    s.Fill(Net::Head, pumpkin);
    Area ring = s.Ring(Net::Head);
    // Grooves run through the ring's full 14 rows, the front face included.
    for (int x = 2; x < ring.W(); x += 4) ring.VLine(x, 0, 13, Darker(pumpkin, 18));
    s.Top(Net::Head).Rect(7, 4, 2, 3, Hex(0x4a7a20));
    s.Top(Net::Head).Line(2, 0, 7, 5, Darker(pumpkin, 18));
    s.Top(Net::Head).Line(13, 0, 8, 5, Darker(pumpkin, 18));
    // A carved face lit from inside.
    Area f = s.Front(Net::Head);
    // Wipes the ring's grooves off the front, which then gets its own, fainter and five texels
    // apart.
    f.Fill(pumpkin);
    for (int x = 3; x < 16; x += 5) f.VLine(x, 0, 13, Darker(pumpkin, 12));
    const Rgba glow = Hex(0xffd84d);
    f.Stamp(2, 3, {"...#", "..##", ".###", "####"}, glow);
    f.Stamp(10, 3, {"#...", "##..", "###.", "####"}, glow);
    f.Stamp(7, 7, {".#.", "###"}, glow);
    f.Stamp(2, 10, {"############", ".##.####.##.", "..#..##..#.."}, glow);
    // Darker orange inside the eyes; it has to follow the glow it shades.
    f.Stamp(3, 4, {"..#", ".##"}, Hex(0xff9a1a));
    f.Stamp(11, 4, {"#..", "##."}, Hex(0xff9a1a));
    for (Net n : {Net::Body, Net::Arm, Net::Leg}) {
        s.Fill(n, black);
        s.Grain(n, 4, 531 + static_cast<uint32_t>(n));
    }
    // Bats and a cobweb on the black body.
    for (Area a : {s.Back(Net::Body), s.Ring(Net::Leg)}) {
        a.Stamp(1, 2, {"#.....#", "##.#.##", ".#####.", "..#.#.."}, purple);
    }
    // Three threads run from the bottom edge and meet at 6, 7, below the bat in rows 2 to 5.
    Area web = s.Back(Net::Body);
    web.Line(0, 13, 6, 7, Hex(0x8a8a9a));
    web.Line(11, 13, 6, 7, Hex(0x8a8a9a));
    web.Line(6, 7, 6, 13, Hex(0x8a8a9a));
    // The belt circles all four sides and so crosses the web on the back at row 9.
    s.Band(Net::Body, 9, 1, purple);
    s.Band(Net::Arm, 10, 3, pumpkin);
    s.Band(Net::Leg, 10, 2, purple);
    // Comes after the belt, since a radius of 4.5 about 5.5 reaches down to row 9.
    CoinIcon(s.Front(Net::Body), 6, 5.5f, 4.5f);
}

// The look everyone knows for "this texture is missing": magenta and black squares.
void Error(SkinCanvas& s) {
    for (Net n : kNets) {
        for (Area a : {s.Ring(n), s.Top(n), s.Bottom(n)}) {
            for (int y = 0; y < a.H(); ++y) {
                for (int x = 0; x < a.W(); ++x) {
                    // Halving both coordinates makes 2 x 2 squares: 0, 0 is black, 2, 0 magenta
                    // and 2, 2 black again.
                    a.Px(x, y, ((x / 2 + y / 2) % 2) ? Hex(0xff00ff) : Hex(0x101010));
                }
            }
        }
    }
    Area f = s.Front(Net::Head);
    // A plain dark plate, without which the white mark would be lost in the squares.
    f.Rect(4, 2, 8, 10, Hex(0x101010));
    f.BigGlyph('!', 5, 3, 1, kWhite);
}

}  // namespace

// Only stores the function pointers; nothing is painted until a caller runs one on a canvas.
std::vector<SkinDesign> PlaceholderDesigns() {
    return {
        {"c_egg", EasterEgg},
        {"c_grass", Grass},
        {"c_halloween", Halloween},
        {"c_purchase", Purchase},
        {"c_achievement", Achievement},
        {"c_shop", Shop},
        {"error", Error},
    };
}

}  // namespace to::assetgen

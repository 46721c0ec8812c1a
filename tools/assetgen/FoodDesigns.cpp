// Skins of fruit and sweets: the whole figure is the food, with a small face on the head.
#include <utility>

#include "NoiseSource.h"
#include "SkinDesign.h"
#include "SkinStrokes.h"

namespace to::assetgen {
namespace {

using namespace palette;

// Each painter builds a complete skin in layers on a SkinCanvas: a base coat over everything, then
// texture, then toppings, face and limbs. Later strokes cover earlier ones, so a fill placed too
// late would wipe out details. Small helpers draw the parts that recur, such as leaves and seeds,
// and FoodDesigns pairs every painter with its skin name. Fixed seeds make the random-looking
// texture come out the same on each run.
constexpr Net kNets[] = {Net::Head, Net::Body, Net::Arm, Net::Leg};

// A leaf and a stalk in the middle of the head's top face.
void Stalk(SkinCanvas& s, Rgba leaf) {
    Area top = s.Top(Net::Head);
    top.Rect(7, 5, 2, 2, Hex(0x6b4226));
    // The leaf spans rows 3 to 5 and, on row 4, columns 8 to 13, so the darker vein drawn next
    // over columns 9 to 12 keeps a leaf-coloured pixel at each end.
    top.Ellipse(11, 4.5f, 3, 1.6f, leaf);
    top.HLine(9, 12, 4, Darker(leaf, 25));
}

// A star-shaped calyx of leaves on the top face, reaching over the upper edge of the sides.
void Calyx(SkinCanvas& s, Rgba leaf, int reach) {
    Area top = s.Top(Net::Head);
    top.Stamp(1, 0,
              {"...##.....##...", "....##...##....", "#....##.##....#", ".##..#####..##.",
               "..###########..", "....#######....", "..###########..", ".##..#####..##.",
               "#....##.##....#", "....##...##....", "...##.....##...", "..##.......##.."},
              leaf);
    top.Rect(7, 5, 2, 2, Darker(leaf, 35));
    Area ring = s.Ring(Net::Head);
    for (int x = 0; x < ring.W(); ++x) {
        // Depth repeats every five columns; a reach of 4 gives 0, 2, 4, 2, 0, which makes one
        // pointed leaf tip per group.
        const int depth = (x % 5 == 2) ? reach : (x % 5 == 1 || x % 5 == 3) ? reach / 2 : 0;
        // The guard matters because VLine accepts its ends in either order: a depth of 0 would ask
        // for rows 0 to -1 and still paint row 0.
        if (depth > 0) ring.VLine(x, 0, depth - 1, leaf);
    }
}

void Orange(SkinCanvas& s) {
    const Rgba peel = Hex(0xf7931e);
    PaintAll(s, peel, 2, 201);
    for (Net n : kNets) {
        // Adding the net's number gives each body part its own seed, and the lighter flecks start
        // from a different base than the darker ones.
        s.Ring(n).Speckle(Hex(0xe07a10), 11, 202 + static_cast<uint32_t>(n));
        s.Ring(n).Speckle(Hex(0xffb04a), 17, 206 + static_cast<uint32_t>(n));
    }
    s.Front(Net::Head).Rect(2, 2, 2, 2, Hex(0xffc878));
    Stalk(s, kLeaf);
    ObjectFace(s.Front(Net::Head), 6, Hex(0x5a2a08), true);
    // Radius 1.5 around (6, 7) covers just the four pixels in columns 5 and 6, rows 6 and 7,
    // because only pixel centres count.
    s.Front(Net::Body).Ellipse(6, 7, 1.5f, 1.5f, Hex(0xd06a08));
    // The fill replaces the peel and flecks put on the legs above. Grain has to follow it, since
    // it varies the colours it finds.
    s.Fill(Net::Leg, kLeaf);
    s.Grain(Net::Leg, 4, 209);
}

void Blueberry(SkinCanvas& s) {
    const Rgba blue = Hex(0x3b4aa8);
    PaintAll(s, blue, 4, 211);
    for (Net n : kNets) s.Ring(n).Speckle(Hex(0x7c8ad6), 14, 212 + static_cast<uint32_t>(n));
    s.Top(Net::Head).Stamp(
        4, 2, {"...##...", "#.####.#", "########", ".######.", "########", "#.####.#", "...##..."},
        Hex(0x1e2560));
    s.Top(Net::Head).Rect(7, 4, 2, 3, Hex(0x4a5a30));
    Area f = s.Front(Net::Head);
    f.Rect(2, 2, 2, 2, Hex(0x8a98e6));
    ObjectFace(f, 6, Hex(0x0e1030), true);
    // These flat fills come last and hide the flecks the loop put on the legs and arms.
    s.Fill(Net::Leg, Hex(0x262f78));
    s.Fill(Net::Arm, Hex(0x2e3990));
}

// Yellow seeds in staggered rows.
void Seeds(Area a, Rgba c) {
    for (int y = 1; y < a.H(); y += 3) {
        // Rows 1, 4, 7 and 10 start at columns 0, 2, 0 and 2, so each row sits halfway between the
        // seeds of the one before.
        for (int x = (y / 3) % 2 * 2; x < a.W(); x += 4) a.Px(x, y, c);
    }
}

void Strawberry(SkinCanvas& s) {
    const Rgba red = Hex(0xe0303d), seed = Hex(0xffe07a);
    PaintAll(s, red, 3, 221);
    for (Net n : {Net::Head, Net::Body, Net::Arm}) Seeds(s.Ring(n), seed);
    Calyx(s, kLeaf, 4);
    Area f = s.Front(Net::Head);
    // Clears the seeds from where the face goes. It starts at row 5, below the calyx, whose
    // longest tips end at row 3, and must run before ObjectFace.
    f.Rect(2, 5, 12, 7, red);
    ObjectFace(f, 6, Hex(0x4a0a10), true);
    s.Fill(Net::Leg, kLeaf);
    s.Grain(Net::Leg, 4, 222);
}

void Tomato(SkinCanvas& s) {
    const Rgba red = Hex(0xe53935);
    PaintAll(s, red, 2, 231);
    Calyx(s, Hex(0x2e7d32), 2);
    s.Top(Net::Head).Rect(7, 5, 2, 2, Hex(0x2a5a20));
    for (Net n : {Net::Head, Net::Body}) {
        Area f = s.Front(n);
        f.Rect(2, 3, 2, 1, Hex(0xff9a90));
        f.Px(2, 4, Hex(0xff9a90));
    }
    ObjectFace(s.Front(Net::Head), 6, Hex(0x4a0a08), false);
    for (Area r : {s.Ring(Net::Head), s.Ring(Net::Body)}) {
        // One darker column in every eight, from column 3: 3, 11, 19 and so on.
        for (int x = 3; x < r.W(); x += 8) r.VLine(x, 0, r.H() - 1, Darker(red, 10));
    }
    s.Fill(Net::Leg, Hex(0x2e7d32));
    s.Fill(Net::Arm, Hex(0xd0302c));
}

// A kiwi halved: green flesh, a pale core and a ring of black seeds.
void KiwiSlice(Area a, float cx, float cy) {
    // The fill covers the whole area and is left showing as skin outside the ellipses, so anything
    // drawn on this face must come after the slice.
    a.Fill(Hex(0x7a5a32));
    a.Ellipse(cx, cy, static_cast<float>(a.W()) / 2.0f - 0.5f,
              static_cast<float>(a.H()) / 2.0f - 0.5f, Hex(0x8bc34a));
    // One pixel less in each radius than the ellipse before, which leaves a thin rim of the darker
    // green.
    a.Ellipse(cx, cy, static_cast<float>(a.W()) / 2.0f - 1.5f,
              static_cast<float>(a.H()) / 2.0f - 1.5f, Hex(0x9fd356));
    a.Ellipse(cx, cy, 2, 1.6f, Hex(0xf4f8d0));
    for (int i = 0; i < 12; ++i) {
        static constexpr int kRing[12][2] = {{0, -3},  {2, -3},  {3, -1},  {3, 1},
                                             {2, 3},   {0, 3},   {-2, 3},  {-3, 1},
                                             {-3, -1}, {-2, -3}, {-1, -3}, {1, 3}};
        // The casts drop the fraction: a centre row of 7.5 becomes 7, so the seeds lie on rows 4
        // to 10.
        a.Px(static_cast<int>(cx) + kRing[i][0], static_cast<int>(cy) + kRing[i][1], kInk);
    }
}

void Kiwi(SkinCanvas& s) {
    const Rgba fuzz = Hex(0x8d6e3f);
    PaintAll(s, fuzz, 8, 241);
    for (Net n : kNets) s.Ring(n).Speckle(Hex(0x5e4524), 4, 242 + static_cast<uint32_t>(n));
    Area f = s.Front(Net::Head);
    KiwiSlice(f, 8, 7.5f);
    WhiteEyes(f, 3, kInk);
    f.Rect(3, 3, 3, 1, kWhite);
    Smile(f, 11, Hex(0x2a4a10));
    KiwiSlice(s.Front(Net::Body), 6, 7);
}

void Watermelon(SkinCanvas& s) {
    const Rgba rind = Hex(0x2e7d32), stripe = Hex(0x7cc576), flesh = Hex(0xf2545b);
    PaintAll(s, rind, 3, 251);
    for (Net n : kNets) {
        Area r = s.Ring(n);
        for (int y = 0; y < r.H(); ++y) {
            for (int x = 0; x < r.W(); ++x) {
                // The stripes zigzag by one column every two rows: rows 0 and 1 hit columns 0, 4,
                // 8, while rows 2 and 3 hit 3, 7, 11.
                if ((x + (y / 2) % 2) % 4 == 0) r.Px(x, y, stripe);
            }
        }
    }
    Area top = s.Top(Net::Head);
    // The two loops draw spokes from columns 1, 5, 9 and 13 of the top and bottom edges, all
    // meeting at (8, 6).
    for (int x = 1; x < 16; x += 4) top.Line(x, 0, 8, 6, stripe);
    for (int x = 1; x < 16; x += 4) top.Line(x, 11, 8, 6, stripe);
    for (Net n : {Net::Head, Net::Body}) {
        Area f = s.Front(n);
        f.Fill(Hex(0xd7f5c7));
        // Insetting the flesh by one pixel leaves the pale fill as a border of rind around the cut
        // face.
        f.Rect(1, 1, f.W() - 2, f.H() - 2, flesh);
        for (int y = 3; y < f.H() - 1; y += 4) {
            // Seed rows 3 and 7 start at columns 2 and 4, so they are staggered. Stopping before
            // the last column keeps the seeds off the right border, and stopping a row early
            // leaves room for the lower half of each seed.
            for (int x = 2 + (y / 4) % 2 * 2; x < f.W() - 1; x += 4) {
                f.Px(x, y, kInk);
                f.Px(x, y + 1, Hex(0x3a1a1a));
            }
        }
    }
    Area f = s.Front(Net::Head);
    // Wipes the seeds out of rows 4 to 8 so that they do not mix with the eyes; those on row 3
    // stay.
    f.Rect(2, 4, 12, 5, flesh);
    WhiteEyes(f, 5, kInk);
    Smile(f, 9, Hex(0x7a0a10));
    s.Fill(Net::Leg, Hex(0x256a2a));
}

void Pudding(SkinCanvas& s) {
    const Rgba custard = Hex(0xf7d774), caramel = Hex(0x9a5418);
    PaintAll(s, custard, 3, 261);
    s.Top(Net::Head).Fill(caramel);
    s.Band(Net::Head, 0, 3, caramel);
    Area ring = s.Ring(Net::Head);
    for (int x = 0; x < ring.W(); ++x) {
        const uint32_t h = Hash2(x, 0, 262) % 7;
        // Three hash values in seven give a drip, starting right below the caramel band: 0 covers
        // row 3 only, 1 covers rows 3 and 4, and 2 covers rows 3 to 7.
        if (h < 3) ring.VLine(x, 3, 3 + static_cast<int>(h) + (h == 2 ? 2 : 0), caramel);
    }
    // Whipped cream and a cherry on top.
    Area top = s.Top(Net::Head);
    top.Ellipse(8, 6, 4, 3.5f, kWhite);
    top.Ellipse(8, 6, 2, 1.6f, Hex(0xf0f0f0));
    top.Rect(7, 5, 2, 2, Hex(0xd0102a));
    // Uses the same columns as the cherry on the top face, so it seems to continue over the edge.
    // It has to follow the caramel band, which covers this row.
    s.Front(Net::Head).Rect(7, 0, 2, 1, Hex(0xd0102a));
    ObjectFace(s.Front(Net::Head), 7, Hex(0x6a3a08), true);
    // Served on a plate.
    s.Fill(Net::Leg, kWhite);
    s.Band(Net::Leg, 10, 1, Hex(0x5a8ad0));
    s.Band(Net::Body, 12, 2, Lighter(custard, 20));
}

void Cake(SkinCanvas& s) {
    const Rgba cream = Hex(0xfff8f0), sponge = Hex(0xf3d08a), jam = Hex(0xe85d75);
    PaintAll(s, cream, 2, 271);
    for (Net n : {Net::Body, Net::Leg}) {
        Area r = s.Ring(n);
        for (int y = 0; y < r.H(); ++y) {
            const int layer = y % 5;
            // Every five rows repeat cream, sponge, sponge, jam, sponge.
            r.HLine(0, r.W() - 1, y, layer == 0 ? cream : layer == 3 ? jam : sponge);
        }
        s.Ring(n).Speckle(Darker(sponge, 15), 11, 272 + static_cast<uint32_t>(n));
    }
    // Pink icing dripping over the frosted head, strawberries and a candle on top.
    Area ring = s.Ring(Net::Head);
    ring.Rect(0, 0, ring.W(), 2, jam);
    // Steps of three alternate between even and odd columns, so drips alternate too: column 0
    // reaches row 2, column 3 reaches row 3.
    for (int x = 0; x < ring.W(); x += 3) ring.VLine(x, 2, 2 + (x % 2), jam);
    Area top = s.Top(Net::Head);
    top.Fill(jam);
    // Spelling out std::pair once gives the list its element type; the other entries convert to
    // it.
    for (auto [x, y] : {std::pair{2, 2}, {12, 2}, {2, 8}, {12, 8}}) {
        top.Rect(x, y, 2, 2, Hex(0xd81b2c));
        top.Px(x, y - 1, kLeaf);
    }
    // The candle spans rows 3 to 8. Its blue stripes go over the white, and the flame sits on row
    // 2, just above.
    top.Rect(7, 3, 2, 6, kWhite);
    top.Rect(7, 4, 2, 1, Hex(0x3a7bd5));
    top.Rect(7, 6, 2, 1, Hex(0x3a7bd5));
    top.Rect(7, 2, 2, 1, Hex(0xffc21a));
    ObjectFace(s.Front(Net::Head), 6, Hex(0x6a3a2a), true);
    s.Band(Net::Leg, 11, 1, kGold);
    s.Bottom(Net::Leg).Fill(kGold);
}

void Sushi(SkinCanvas& s) {
    const Rgba rice = Hex(0xfbfbf5), salmon = Hex(0xff8c5a), fat = Hex(0xffd2b8);
    const Rgba nori = Hex(0x1e2b1e);
    PaintAll(s, rice, 0, 0);
    for (Net n : kNets) s.Ring(n).Speckle(Hex(0xe4e4da), 3, 281 + static_cast<uint32_t>(n));
    // The slice of salmon draped over the head, with its white lines of fat.
    Area top = s.Top(Net::Head);
    top.Fill(salmon);
    // Each line climbs one row per column. Starting left of the face fills the upper left corner
    // as well: the line from -8 enters at row 3 and ends at column 3 of row 0, and Px drops the
    // rest.
    for (int k = -12; k < 16; k += 4) top.Line(k, 11, k + 11, 0, fat);
    s.Band(Net::Head, 0, 4, salmon);
    Area ring = s.Ring(Net::Head);
    // Each segment climbs from row 3 to row 0 over four columns, exactly the height of the salmon
    // band, and the next begins in the column after it.
    for (int x = 0; x < ring.W(); x += 4) ring.Line(x, 3, x + 3, 0, fat);
    ObjectFace(s.Front(Net::Head), 6, Hex(0x2a2a2a), true);
    // A belt of seaweed round the rice body.
    s.Band(Net::Body, 4, 6, nori);
    // The sub-area matches the belt's rows 4 to 9, which keeps the green flecks off the rice above
    // and below.
    s.Ring(Net::Body).Sub(0, 4, 40, 6).Speckle(Hex(0x2e4a2e), 4, 285);
    s.Fill(Net::Leg, Hex(0x8b5a2b));
    s.Grain(Net::Leg, 6, 286);
}

}  // namespace

// The painters are local to this source file, so this table is how they get out: a new food needs
// both a function and an entry here.
std::vector<SkinDesign> FoodDesigns() {
    return {
        {"c_orange", Orange},   {"c_blueberry", Blueberry}, {"c_strawberry", Strawberry},
        {"c_pudding", Pudding}, {"c_cake", Cake},           {"c_sushi", Sushi},
        {"c_tomato", Tomato},   {"c_kiwi", Kiwi},           {"c_watermelon", Watermelon},
    };
}

}  // namespace to::assetgen

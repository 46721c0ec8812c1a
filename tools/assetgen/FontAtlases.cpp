#include "FontAtlases.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>

#include "Image.h"
#include "platform/render/FontAtlasFormat.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace to::assetgen {
namespace {

namespace fa = to::font_atlas;

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
void PutFloat(std::vector<uint8_t>& out, float v) {
    Put32(out, std::bit_cast<uint32_t>(v));
}

// Glyphs stay a pixel apart so that filtering never blends in a neighbour.
constexpr int kPadding = 1;
// Atlas sides are tried in these steps; any side uploads, as the game unpacks rows byte-aligned.
constexpr int kSideStep = 4;
// Outlines are rasterised this many times finer than the atlas, and distances measured there:
// an edge then lands within a sixteenth of an atlas pixel.
constexpr int kFine = 8;

// Squared distances along one line to the nearest feature (a sample of 0; others are infinite),
// by the lower envelope of the parabolas rooted at each sample: exact, and linear in `n`.
void SquaredDistances1d(std::vector<float>& f, int n, int stride, float* base, std::vector<int>& v,
                        std::vector<float>& z) {
    for (int i = 0; i < n; ++i) f[size_t(i)] = base[size_t(i) * size_t(stride)];
    constexpr float kInf = std::numeric_limits<float>::infinity();
    int k = 0;
    v[0] = 0;
    z[0] = -kInf;
    z[1] = kInf;
    for (int q = 1; q < n; ++q) {
        if (f[size_t(q)] == kInf) continue;
        while (true) {
            const int p = v[size_t(k)];
            if (f[size_t(p)] == kInf) {
                // The envelope so far is all at infinity: this parabola replaces it.
                v[size_t(k)] = q;
                z[size_t(k)] = -kInf;
                z[size_t(k) + 1] = kInf;
                break;
            }
            const float s =
                ((f[size_t(q)] + float(q) * float(q)) - (f[size_t(p)] + float(p) * float(p))) /
                (2.0f * float(q - p));
            if (s <= z[size_t(k)] && k > 0) {
                --k;
                continue;
            }
            if (s <= z[size_t(k)]) {
                v[size_t(k)] = q;
                z[size_t(k) + 1] = kInf;
                break;
            }
            ++k;
            v[size_t(k)] = q;
            z[size_t(k)] = s;
            z[size_t(k) + 1] = kInf;
            break;
        }
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[size_t(k) + 1] < float(q)) ++k;
        const int p = v[size_t(k)];
        const float d = float(q - p);
        base[size_t(q) * size_t(stride)] = f[size_t(p)] == kInf ? kInf : d * d + f[size_t(p)];
    }
}

// Each sample's squared distance to the nearest sample where `feature` holds.
std::vector<float> SquaredDistances(const std::vector<uint8_t>& inside, int w, int h,
                                    bool feature) {
    std::vector<float> d(inside.size());
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = (inside[i] != 0) == feature ? 0.0f : std::numeric_limits<float>::infinity();
    const size_t longest = size_t(std::max(w, h));
    std::vector<float> f(longest);
    std::vector<int> v(longest);
    std::vector<float> z(longest + 1);
    for (int x = 0; x < w; ++x) SquaredDistances1d(f, h, w, &d[size_t(x)], v, z);
    for (int y = 0; y < h; ++y) SquaredDistances1d(f, w, 1, &d[size_t(y) * size_t(w)], v, z);
    return d;
}

struct BakedGlyph {
    int w = 0, h = 0;               // atlas pixels, the reach beyond the ink included
    float x0 = 0, y0 = 0;           // the quad's top left from the pen, pixels
    std::vector<uint8_t> distance;  // w * h bytes as the format encodes them
};

// One glyph's distance field at `scale`, reaching `reach` whole pixels beyond its ink.
BakedGlyph BakeGlyph(const stbtt_fontinfo& info, int glyph, float scale, int reach, float range) {
    BakedGlyph out;
    int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &ix0, &iy0, &ix1, &iy1);
    if (ix1 <= ix0 || iy1 <= iy0) return out;  // no ink: a space
    out.w = ix1 - ix0 + 2 * reach;
    out.h = iy1 - iy0 + 2 * reach;
    out.x0 = float(ix0 - reach);
    out.y0 = float(iy0 - reach);
    // The outline, fine, placed so that fine sample X lies at atlas pixel X / kFine.
    const int fw = out.w * kFine, fh = out.h * kFine;
    int fx0 = 0, fy0 = 0, fx1 = 0, fy1 = 0;
    const float fine = scale * float(kFine);
    stbtt_GetGlyphBitmapBox(&info, glyph, fine, fine, &fx0, &fy0, &fx1, &fy1);
    const int ox = fx0 - (ix0 - reach) * kFine, oy = fy0 - (iy0 - reach) * kFine;
    std::vector<uint8_t> coverage(size_t(fw) * size_t(fh), 0);
    const int cw = std::min(fx1 - fx0, fw - ox), ch = std::min(fy1 - fy0, fh - oy);
    if (ox >= 0 && oy >= 0 && cw > 0 && ch > 0)
        stbtt_MakeGlyphBitmap(&info, &coverage[size_t(oy) * size_t(fw) + size_t(ox)], cw, ch, fw,
                              fine, fine, glyph);
    std::vector<uint8_t> inside(coverage.size());
    for (size_t i = 0; i < coverage.size(); ++i) inside[i] = coverage[i] >= 128;
    const std::vector<float> toInside = SquaredDistances(inside, fw, fh, true);
    const std::vector<float> toOutside = SquaredDistances(inside, fw, fh, false);
    // The outline runs half a fine sample from the centre of the nearest sample across it.
    out.distance.resize(size_t(out.w) * size_t(out.h));
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            double sum = 0;
            for (int fy = y * kFine; fy < (y + 1) * kFine; ++fy)
                for (int fx = x * kFine; fx < (x + 1) * kFine; ++fx) {
                    const size_t i = size_t(fy) * size_t(fw) + size_t(fx);
                    sum +=
                        inside[i] ? std::sqrt(toOutside[i]) - 0.5f : 0.5f - std::sqrt(toInside[i]);
                }
            const double d = sum / double(kFine * kFine) / double(kFine);
            const double byte = std::round((d / double(range) + 0.5) * 255.0);
            out.distance[size_t(y) * size_t(out.w) + size_t(x)] =
                uint8_t(std::clamp(byte, 0.0, 255.0));
        }
    return out;
}

// The side of the smallest square atlas the glyphs fit, with their places in `rects`; 0 when
// none up to the largest does. The game uploads the whole square, so every row saved is memory
// saved for as long as text shows.
int Pack(std::vector<stbrp_rect>& rects) {
    double area = 0;
    for (const stbrp_rect& r : rects) area += double(r.w) * double(r.h);
    // No square smaller than the glyphs' total area holds them.
    const int least = std::max(kSideStep, int(std::sqrt(area)) / kSideStep * kSideStep);
    std::vector<stbrp_node> nodes(fa::kMaxAtlasSide);
    for (int side = least; side <= fa::kMaxAtlasSide; side += kSideStep) {
        stbrp_context context;
        // One pixel of gap on the right and below each glyph, and none at the far edges.
        stbrp_init_target(&context, side - kPadding, side - kPadding, nodes.data(),
                          int(nodes.size()));
        if (stbrp_pack_rects(&context, rects.data(), int(rects.size()))) return side;
    }
    return 0;
}

}  // namespace

bool BakeFontAtlases(const std::string& ttfPath, const std::string& name,
                     std::vector<GeneratedFile>& out, std::string& error) {
    std::ifstream in(ttfPath, std::ios::binary);
    const std::vector<uint8_t> ttf((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    const int offset = ttf.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(ttf.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, ttf.data(), offset)) {
        error = ttfPath + ": cannot read the font (scripts/deps installs fonts-dejavu-core)";
        return false;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    for (const int px : fa::kSizes) {
        const float scale = stbtt_ScaleForPixelHeight(&info, float(px));
        const float range = float(px) * fa::kRangePerPixelHeight;
        const int reach = int(std::ceil(range * 0.5f));
        // Code points that share a glyph (those the font lacks) share its rectangle.
        std::map<int, size_t> bakedOf;
        std::vector<BakedGlyph> baked;
        std::vector<size_t> glyphOf(fa::kCount);
        std::vector<float> advances(fa::kCount);
        for (uint32_t i = 0; i < fa::kCount; ++i) {
            const uint32_t c = fa::kFirst + i;
            const bool control = c >= 127 && c < 160;
            const int glyph = stbtt_FindGlyphIndex(&info, int(c));
            int advance = 0, bearing = 0;
            stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
            advances[i] = control ? 0.0f : float(advance) * scale;
            auto [it, fresh] = bakedOf.emplace(control ? -1 : glyph, baked.size());
            if (fresh)
                baked.push_back(control ? BakedGlyph{}
                                        : BakeGlyph(info, glyph, scale, reach, range));
            glyphOf[i] = it->second;
        }
        std::vector<stbrp_rect> rects;
        for (size_t g = 0; g < baked.size(); ++g)
            if (baked[g].w > 0)
                rects.push_back({int(g), baked[g].w + kPadding, baked[g].h + kPadding, 0, 0, 0});
        const int side = Pack(rects);
        if (side == 0) {
            error = ttfPath + ": the glyphs do not fit an atlas at " + std::to_string(px) + " px";
            return false;
        }
        // Beyond every glyph's reach the distance is "far outside": zero.
        std::vector<uint8_t> atlas(size_t(side) * size_t(side), 0);
        std::vector<std::array<int, 2>> placeOf(baked.size(), {0, 0});
        for (const stbrp_rect& r : rects) {
            const BakedGlyph& b = baked[size_t(r.id)];
            // The gap goes on the left and above, so no glyph touches the edge.
            placeOf[size_t(r.id)] = {r.x + kPadding, r.y + kPadding};
            for (int y = 0; y < b.h; ++y)
                std::copy_n(
                    &b.distance[size_t(y) * size_t(b.w)], b.w,
                    &atlas[size_t(r.y + kPadding + y) * size_t(side) + size_t(r.x + kPadding)]);
        }
        std::vector<uint8_t> glyphs(fa::kMagic, fa::kMagic + 4);
        for (uint32_t v : {fa::kVersion, uint32_t(px), uint32_t(side), fa::kFirst, fa::kCount})
            Put32(glyphs, v);
        PutFloat(glyphs, float(ascent) * scale);
        PutFloat(glyphs, range);
        for (uint32_t i = 0; i < fa::kCount; ++i) {
            const BakedGlyph& b = baked[glyphOf[i]];
            const auto [ax, ay] = placeOf[glyphOf[i]];
            for (int v : {ax, ay, ax + b.w, ay + b.h}) Put16(glyphs, uint32_t(v));
            for (float v : {b.x0, b.y0, b.x0 + float(b.w), b.y0 + float(b.h), advances[i]})
                PutFloat(glyphs, v);
        }
        const std::string base = "Fonts/" + name + "-" + std::to_string(px);
        out.push_back({base + ".png", Image::EncodePng(side, side, 1, atlas.data())});
        out.push_back({base + ".glyphs", std::move(glyphs)});
    }
    return true;
}

}  // namespace to::assetgen

// Sprites are drawn as shapes with 4 x 4 supersampled edges, white on transparent unless they
// carry their own colours (the coin).
#include "SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "data/TextureCatalog.h"

namespace to::assetgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr Rgba kWhite = {255, 255, 255, 255};

struct Point {
    float x, y;
};

bool InCircle(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool InRing(float x, float y, float cx, float cy, float r0, float r1) {
    const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d >= r0 * r0 && d <= r1 * r1;
}

bool InRoundedRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    return InCircle(x, y, cx, cy, r);
}

// Even-odd rule, so star outlines can be given point by point.
bool InPolygon(float x, float y, const std::vector<Point>& poly) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point a = poly[i], b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<Point> Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<Point> poly;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 ? inner : outer;
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
        poly.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return poly;
}

Image Coin() {
    // Transparent texels carry the rim's colour, so filtering at the edge does not darken it.
    Image img(128, 128, WithAlpha(Hex(0xb8860b), 0));
    img.FillShape([](float x, float y) { return InCircle(x, y, 64, 64, 63.5f); }, Hex(0xb8860b));
    img.FillShape([](float x, float y) { return InCircle(x, y, 64, 64, 54); }, Hex(0xf4c430));
    img.FillShape([](float x, float y) { return InRing(x, y, 64, 64, 44, 48); }, Hex(0xd9a520));
    const auto star = Star(64, 66, 30, 13, 5);
    img.FillShape([&](float x, float y) { return InPolygon(x + 2, y + 2, star); }, Hex(0xc8901a));
    img.FillShape([&](float x, float y) { return InPolygon(x, y, star); }, Hex(0xfff0a0));
    // A soft shine in the upper left.
    img.FillShape([](float x, float y) { return InRing(x, y, 64, 64, 56, 60) && x < 56 && y < 56; },
                  WithAlpha(Hex(0xfff8d0), 200));
    return img;
}

// Alpha falls off smoothly to zero at the rim; the colour is white throughout so the particle
// system tints it.
Image SoftDot() {
    Image img(64, 64, WithAlpha(kWhite, 0));
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - 32) / 31.5f,
                        dy = (static_cast<float>(y) + 0.5f - 32) / 31.5f;
            const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const float a = t * t * (3 - 2 * t);
            img.Set(x, y, WithAlpha(kWhite, static_cast<uint8_t>(std::lround(a * 255))));
        }
    }
    return img;
}

Image SparkleStar() {
    Image img = SoftDot();
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Rgba c = img.Get(x, y);
            img.Set(x, y, WithAlpha(c, static_cast<uint8_t>(c.a / 3)));
        }
    }
    const auto star = Star(32, 33, 30, 12, 5);
    img.FillShape([&](float x, float y) { return InPolygon(x, y, star); }, kWhite);
    return img;
}

// White even where transparent, so a filtering sampler leaves no dark fringe at the edges.
Image Shape(int size, const std::function<bool(float, float)>& inside) {
    Image img(size, size, WithAlpha(kWhite, 0));
    img.FillShape(inside, kWhite);
    return img;
}

bool MusicShape(float x, float y) {
    const auto head = [](float px, float py, float cx, float cy) {
        const float u = (px - cx) * 0.9f + (py - cy) * 0.45f,
                    v = -(px - cx) * 0.45f + (py - cy) * 0.9f;
        return (u * u) / (17 * 17) + (v * v) / (12 * 12) <= 1;
    };
    const bool stems =
        (x >= 44 && x <= 52 && y >= 26 && y <= 92) || (x >= 100 && x <= 108 && y >= 18 && y <= 84);
    const bool beam = InPolygon(x, y, {{44, 26}, {108, 12}, {108, 30}, {44, 44}});
    return head(x, y, 36, 94) || head(x, y, 92, 86) || stems || beam;
}

bool SoundShape(float x, float y) {
    const bool box = x >= 14 && x <= 38 && y >= 46 && y <= 82;
    const bool cone = InPolygon(x, y, {{36, 46}, {66, 20}, {66, 108}, {36, 82}});
    const bool waves = x > 74 && (InRing(x, y, 66, 64, 18, 27) || InRing(x, y, 66, 64, 36, 45));
    return box || cone || (waves && std::abs(y - 64) < (x - 60) * 1.1f);
}

// A phone seen from the front, with the shake of its motor drawn as arcs on both sides.
bool VibrationShape(float x, float y) {
    const bool body =
        InRoundedRect(x, y, 42, 12, 86, 116, 10) && !InRoundedRect(x, y, 50, 24, 78, 98, 4);
    const bool button = InCircle(x, y, 64, 107, 4);
    const bool arcs = (x < 36 || x > 92) && std::abs(y - 64) < 26 &&
                      (InRing(x, y, 64, 64, 34, 40) || InRing(x, y, 64, 64, 46, 52));
    return body || button || arcs;
}

// The "off" form of a 128-pixel switch icon: struck through from the top left to the bottom
// right, with a clear gap each side of the stroke so it reads on any tint.
bool CrossedOut(float x, float y, const std::function<bool(float, float)>& icon) {
    // Distance from the diagonal x = y, within the icon's square.
    const float d = std::abs(x - y) * 0.70710678f;
    const bool stroke = d <= 7.0f && x >= 10 && x <= 118;
    return stroke || (d > 15.0f && icon(x, y));
}

Image Store() {
    return Shape(128, [](float x, float y) {
        const bool bag = InPolygon(x, y, {{22, 44}, {106, 44}, {112, 114}, {16, 114}});
        const bool handle = y < 48 && InRing(x, y, 64, 48, 20, 29);
        const bool holes = InCircle(x, y, 44, 60, 5) || InCircle(x, y, 84, 60, 5);
        return (bag && !holes) || handle;
    });
}

Image Video() {
    return Shape(128, [](float x, float y) {
        const bool body = InRoundedRect(x, y, 10, 34, 86, 94, 12);
        const bool lens = InPolygon(x, y, {{82, 64}, {118, 38}, {118, 90}});
        return body || lens;
    });
}

struct SpritePainter {
    const char* name;
    Image (*paint)();
};

const SpritePainter kPainters[] = {
    {"coin", Coin},
    {"particle", SoftDot},
    {"particle_star", SparkleStar},
    {"ui_round",
     [] {
         return Shape(64, [](float x, float y) { return InRoundedRect(x, y, 0, 0, 64, 64, 16); });
     }},
    {"ui_circle",
     [] { return Shape(128, [](float x, float y) { return InCircle(x, y, 64, 64, 63); }); }},
    {"ui_play",
     [] {
         return Shape(128, [](float x, float y) {
             return InPolygon(x, y, {{30, 14}, {112, 64}, {30, 114}});
         });
     }},
    {"ui_music", [] { return Shape(128, MusicShape); }},
    {"ui_music_off",
     [] { return Shape(128, [](float x, float y) { return CrossedOut(x, y, MusicShape); }); }},
    {"ui_sound", [] { return Shape(128, SoundShape); }},
    {"ui_sound_off",
     [] { return Shape(128, [](float x, float y) { return CrossedOut(x, y, SoundShape); }); }},
    {"ui_vibration", [] { return Shape(128, VibrationShape); }},
    {"ui_vibration_off",
     [] { return Shape(128, [](float x, float y) { return CrossedOut(x, y, VibrationShape); }); }},
    {"ui_store", Store},
    {"ui_star",
     [] {
         const auto star = Star(64, 68, 62, 25, 5);
         return Shape(128, [&](float x, float y) { return InPolygon(x, y, star); });
     }},
    {"ui_video", Video},
    // The growing outline of the selected preview and the landing square.
    {"ui_outline",
     [] {
         return Shape(64, [](float x, float y) {
             return InRoundedRect(x, y, 0, 0, 64, 64, 12) && !InRoundedRect(x, y, 6, 6, 58, 58, 7);
         });
     }},
};

}  // namespace

bool PaintSprites(std::vector<NamedImage>& out, std::string& error) {
    for (const TextureDef& sprite : kSpriteTextures) {
        const auto painter =
            std::find_if(std::begin(kPainters), std::end(kPainters),
                         [&](const SpritePainter& p) { return sprite.name == p.name; });
        if (painter == std::end(kPainters)) {
            error = "no painting for the texture " + std::string(sprite.name);
            return false;
        }
        out.push_back({std::string(sprite.name), painter->paint()});
    }
    return true;
}

}  // namespace to::assetgen

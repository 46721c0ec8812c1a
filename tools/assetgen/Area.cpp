// Pixel drawing inside one face rectangle.
#include "Area.h"

#include <algorithm>
#include <cstdlib>

#include "NoiseSource.h"
#include "PixelFont.h"

namespace to::assetgen {

// Drawing calls take coordinates local to one rectangle and add its origin before touching the
// shared Image. Shapes are broken down into calls to Px, which drops whatever falls outside the
// rectangle, so callers may let a shape overhang an edge. An Area holds only a pointer to the
// image, so the image must outlive it and the areas cut from it by Sub. Later strokes land on
// earlier ones, which makes the order of calls part of the picture.
Area::Area(Image& imageIn, int xIn, int yIn, int wIn, int hIn)
    : image(&imageIn), x(xIn), y(yIn), w(wIn), h(hIn) {}

Rgba Area::Get(int px, int py) const {
    if (px < 0 || py < 0 || px >= w || py >= h) return {0, 0, 0, 0};
    return image->Get(x + px, y + py);
}

void Area::Px(int px, int py, Rgba c) {
    if (px < 0 || py < 0 || px >= w || py >= h) return;
    // Only full opacity replaces the pixel outright; any lower alpha is handed to Blend.
    if (c.a == 255) {
        image->Set(x + px, y + py, c);
    } else {
        image->Blend(x + px, y + py, c, 1.0f);
    }
}

void Area::Fill(Rgba c) {
    Rect(0, 0, w, h, c);
}

void Area::Rect(int px, int py, int rw, int rh, Rgba c) {
    for (int j = py; j < py + rh; ++j) {
        for (int i = px; i < px + rw; ++i) Px(i, j, c);
    }
}

void Area::HLine(int x0, int x1, int py, Rgba c) {
    // Both ends are included and may come in either order, so a call from 0 to -1 is not empty: it
    // still draws column 0.
    for (int i = std::min(x0, x1); i <= std::max(x0, x1); ++i) Px(i, py, c);
}

void Area::VLine(int px, int y0, int y1, Rgba c) {
    for (int j = std::min(y0, y1); j <= std::max(y0, y1); ++j) Px(px, j, c);
}

void Area::Line(int x0, int y0, int x1, int y1, Rgba c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Px(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests must use this one value, taken before err changes. From (0,0) to (3,1), err
        // starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Area::Ellipse(float cx, float cy, float rx, float ry, Rgba c) {
    // A zero radius would divide by zero, and a negative one would draw like a positive one once
    // squared.
    if (rx <= 0.0f || ry <= 0.0f) return;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const float u = (static_cast<float>(i) + 0.5f - cx) / rx,
                        v = (static_cast<float>(j) + 0.5f - cy) / ry;
            if (u * u + v * v <= 1.0f) Px(i, j, c);
        }
    }
}

void Area::EllipseRing(float cx, float cy, float rx, float ry, float thickness, Rgba c) {
    const float irx = rx - thickness, iry = ry - thickness;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const float u = (static_cast<float>(i) + 0.5f - cx) / rx,
                        v = (static_cast<float>(j) + 0.5f - cy) / ry;
            if (u * u + v * v > 1.0f) continue;
            // When thickness uses up either radius there is no hole, and the ellipse comes out
            // solid.
            if (irx > 0.0f && iry > 0.0f) {
                const float iu = (static_cast<float>(i) + 0.5f - cx) / irx,
                            iv = (static_cast<float>(j) + 0.5f - cy) / iry;
                if (iu * iu + iv * iv <= 1.0f) continue;
            }
            Px(i, j, c);
        }
    }
}

void Area::Speckle(Rgba c, int oneIn, uint32_t seed) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Hashing image coordinates, not local ones, gives a sub-area the same pattern its
            // parent would have there. oneIn must not be 0.
            if (Hash2(x + i, y + j, seed) % static_cast<uint32_t>(oneIn) == 0) Px(i, j, c);
        }
    }
}

void Area::Grain(int percent, uint32_t seed) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const Rgba c = Get(i, j);
            // With percent 4 the remainder runs from 0 to 8, so v runs from -4 to 4.
            const int v = static_cast<int>(Hash2(x + i, y + j, seed) % (2 * percent + 1)) - percent;
            Px(i, j, v >= 0 ? Lighter(c, v) : Darker(c, -v));
        }
    }
}

void Area::MirrorLeftToRight() {
    for (int j = 0; j < h; ++j) {
        // Set copies the pixel as it is, alpha included, where Px might blend. An odd width leaves
        // the middle column alone.
        for (int i = 0; i < w / 2; ++i) image->Set(x + w - 1 - i, y + j, Get(i, j));
    }
}

void Area::Glyph(char ch, int px, int py, int scale, Rgba c) {
    const auto rows = GlyphRows(ch);
    for (int r = 0; r < kGlyphHeight; ++r) {
        for (int col = 0; col < kGlyphWidth; ++col) {
            // Bit 2 is the leftmost font column, bit 0 the rightmost.
            if (rows[r] & (4 >> col)) Rect(px + col * scale, py + r * scale, scale, scale, c);
        }
    }
}

void Area::BigGlyph(char ch, int px, int py, int scale, Rgba c) {
    const auto rows = BigGlyphRows(ch);
    for (int r = 0; r < kBigGlyphHeight; ++r) {
        for (int col = 0; col < kBigGlyphWidth; ++col) {
            if (rows[r] & (16 >> col)) Rect(px + col * scale, py + r * scale, scale, scale, c);
        }
    }
}

void Area::Stamp(int px, int py, std::initializer_list<const char*> rows, Rgba c) {
    int r = 0;
    for (const char* row : rows) {
        for (int col = 0; row[col] != '\0'; ++col) {
            if (row[col] == '#') Px(px + col, py + r, c);
        }
        ++r;
    }
}

Area Area::Sub(int px, int py, int sw, int sh) const {
    // Clip the child to this area so it can never reach a neighbour.
    const int x0 = std::clamp(px, 0, w), y0 = std::clamp(py, 0, h);
    // Clamping both ends trims the size too: px -2 with sw 5 gives columns 0 to 2. A request
    // wholly outside yields an empty area that draws nothing.
    const int x1 = std::clamp(px + sw, 0, w), y1 = std::clamp(py + sh, 0, h);
    return Area(*image, x + x0, y + y0, x1 - x0, y1 - y0);
}

}  // namespace to::assetgen

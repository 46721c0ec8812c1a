// A clipped rectangle of an Image with pixel-exact drawing in its own coordinates: the skin
// painters draw each box face through one, so nothing spills onto a neighbouring face.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Image.h"
#include "Rgba.h"

namespace to::assetgen {

class Area {
  public:
    Area(Image& image, int x, int y, int w, int h);

    int W() const { return w; }
    int H() const { return h; }
    Rgba Get(int px, int py) const;

    void Px(int px, int py, Rgba c);
    void Fill(Rgba c);
    void Rect(int px, int py, int rw, int rh, Rgba c);
    void HLine(int x0, int x1, int py, Rgba c);
    void VLine(int px, int y0, int y1, Rgba c);
    void Line(int x0, int y0, int x1, int y1, Rgba c);
    // Every pixel whose centre lies in the ellipse; centre and radii in pixels of this area.
    void Ellipse(float cx, float cy, float rx, float ry, Rgba c);
    // The pixels of the ellipse that are not in the ellipse shrunk by thickness.
    void EllipseRing(float cx, float cy, float rx, float ry, float thickness, Rgba c);
    // Recolours about one pixel in `oneIn` towards c, by a pattern fixed by seed.
    void Speckle(Rgba c, int oneIn, uint32_t seed);
    // Varies the brightness of every pixel by up to +-percent, for fur, fabric and peel.
    void Grain(int percent, uint32_t seed);
    // Copies the left half onto the right half, mirrored, for symmetric faces.
    void MirrorLeftToRight();
    // A glyph of the pixel font (digits, a few letters and signs), each font pixel drawn as
    // scale x scale pixels with its top-left corner at (px, py).
    void Glyph(char ch, int px, int py, int scale, Rgba c);
    // The same for the 5 x 7 font.
    void BigGlyph(char ch, int px, int py, int scale, Rgba c);
    // Pixels set in a picture given as rows of text: '#' is drawn, anything else is skipped.
    void Stamp(int px, int py, std::initializer_list<const char*> rows, Rgba c);
    // Clipped to this area; its origin moves in when px or py is negative.
    Area Sub(int px, int py, int sw, int sh) const;

  private:
    Image* image;
    int x, y, w, h;
};

}  // namespace to::assetgen

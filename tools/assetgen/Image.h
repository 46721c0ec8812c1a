// An RGBA8 picture in memory, with the anti-aliased shape fill the sprites use and PNG output.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Rgba.h"

namespace to::assetgen {

class Image {
  public:
    Image(int width, int height, Rgba fill = {0, 0, 0, 0});

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    Rgba Get(int x, int y) const;
    // Writes outside the picture are dropped, so painters can clip by overdrawing.
    void Set(int x, int y, Rgba c);
    // Source-over blend of c, its alpha scaled by coverage in [0, 1].
    void Blend(int x, int y, Rgba c, float coverage);

    // Fills every pixel by the share of a 4 x 4 grid of sample points for which inside(x, y)
    // holds, x and y in pixel units with (0, 0) the top-left corner of the picture.
    void FillShape(const std::function<bool(float, float)>& inside, Rgba c);

    // Row-major RGBA bytes, top row first.
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    std::vector<uint8_t> EncodePng() const;
    // Rows of `channels` bytes a pixel (1: grey, 4: RGBA), top row first.
    static std::vector<uint8_t> EncodePng(int width, int height, int channels,
                                          const uint8_t* pixels);

  private:
    int width;
    int height;
    std::vector<uint8_t> pixels;
};

}  // namespace to::assetgen

// Smooth 2D gradient noise for wobbles and shakes.
#pragma once

namespace to {

class Perlin {
  public:
    // Gradient noise in [0, 1], 0.5 on every integer lattice point, repeating every 256 units
    // on each axis. The same arguments always give the same value; non-finite ones give 0.5.
    static float Noise(float x, float y);
};

}  // namespace to

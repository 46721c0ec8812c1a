// The part of a window the game is drawn in: a box centred in the window, with bars on the two
// sides it does not reach. The game sees only the box: its size is the game's screen, and
// pointer positions are mapped into it, so a window of any shape shows the play area and the
// interface as a portrait screen would.
#pragma once

#include <glm/glm.hpp>

namespace to {

class ViewportBox {
  public:
    ViewportBox() = default;
    // The box of `shape` (width, height) that fits `window` pixels; a degenerate window or
    // shape gives the whole window.
    static ViewportBox Fit(glm::ivec2 window, glm::ivec2 shape = {9, 16});
    // A portrait column: a window wider than `shape` shows the shape's box between bars at the
    // sides; a taller one is used whole, so that a tall phone's screen is all game, its height
    // following the screen rather than bars above and below.
    static ViewportBox Column(glm::ivec2 window, glm::ivec2 shape = {9, 16});
    // No bars: the box is the window.
    static ViewportBox Whole(glm::ivec2 window);

    glm::ivec2 Window() const { return window; }
    // Top-left corner in window pixels (origin top left) and size in pixels.
    glm::ivec2 Origin() const { return origin; }
    glm::ivec2 Size() const { return size; }
    bool HasBars() const { return size != window; }
    // Window pixels (origin top left) to box pixels; points in the bars fall outside the box.
    glm::vec2 ToBox(glm::vec2 windowPixel) const { return windowPixel - glm::vec2(origin); }
    // x, y, width, height for GL, whose rows count from the bottom.
    glm::ivec4 GlRect() const { return {origin.x, window.y - origin.y - size.y, size.x, size.y}; }

  private:
    glm::ivec2 window{0, 0};
    glm::ivec2 origin{0, 0};
    glm::ivec2 size{0, 0};
};

}  // namespace to

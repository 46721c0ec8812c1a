// An axis-aligned rectangle of the interface, in canvas units or in screen pixels.
#pragma once

#include <glm/glm.hpp>

namespace to {

// x, y: bottom-left corner; width, height. Canvas rectangles are in canvas units with the origin
// at the bottom left of the screen, y up; screen rectangles in pixels with the origin at the top
// left, y down (x, y is then the top-left corner).
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open on the far edges so that two touching rectangles never both contain a point.
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace to

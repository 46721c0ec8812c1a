#include "platform/core/ViewportBox.h"

#include <algorithm>
#include <cmath>

namespace to {

ViewportBox ViewportBox::Whole(glm::ivec2 window) {
    ViewportBox b;
    b.window = window;
    b.size = window;
    return b;
}

ViewportBox ViewportBox::Fit(glm::ivec2 window, glm::ivec2 shape) {
    if (window.x <= 0 || window.y <= 0 || shape.x <= 0 || shape.y <= 0) return Whole(window);
    ViewportBox b;
    b.window = window;
    // Integer cross-multiplication decides the side, so a window of exactly the shape has no
    // bars at all, not a bar of one pixel from rounding.
    const long long wide = static_cast<long long>(window.x) * shape.y;
    const long long tall = static_cast<long long>(window.y) * shape.x;
    if (wide > tall) {
        const int w = static_cast<int>(std::lround(double(window.y) * shape.x / shape.y));
        b.size = {std::clamp(w, 1, window.x), window.y};
    } else if (tall > wide) {
        const int h = static_cast<int>(std::lround(double(window.x) * shape.y / shape.x));
        b.size = {window.x, std::clamp(h, 1, window.y)};
    } else {
        b.size = window;
    }
    b.origin = (window - b.size) / 2;
    return b;
}

ViewportBox ViewportBox::Column(glm::ivec2 window, glm::ivec2 shape) {
    const bool wider =
        static_cast<long long>(window.x) * shape.y > static_cast<long long>(window.y) * shape.x;
    return wider ? Fit(window, shape) : Whole(window);
}

}  // namespace to

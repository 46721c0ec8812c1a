/*
 * Compares two frames' items index by index, folds the old and new places of those that differ
 * into one rectangle, and clips it to the frame at the end.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace to {

glm::ivec4 DrawList::Union(const glm::ivec4& a, const glm::ivec4& b) {
    // An empty rectangle still has an origin, so it is left out; otherwise the zero rectangle that
    // Changed starts from would stretch every result to the corner.
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.z, b.x + b.z), y1 = std::max(a.y + a.w, b.y + b.w);
    return {x0, y0, x1 - x0, y1 - y0};
}

glm::ivec4 DrawList::Intersection(const glm::ivec4& a, const glm::ivec4& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    // Rectangles that lie apart, such as {0, 0, 10, 10} and {20, 0, 5, 5}, give a width of 10 -
    // 20, clamped to 0.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

glm::ivec4 DrawList::Changed(const DrawList& before, const DrawList& now, const glm::ivec4& whole) {
    if (before.items.size() != now.items.size()) return whole;
    glm::ivec4 changed{0, 0, 0, 0};
    for (size_t i = 0; i < now.items.size(); ++i) {
        const Item& a = before.items[i];
        const Item& b = now.items[i];
        if (a.hash == b.hash && a.bounds == b.bounds) continue;
        changed = Union(changed, Union(a.bounds, b.bounds));
    }
    return Intersection(changed, whole);
}

}  // namespace to

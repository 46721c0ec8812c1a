/*
 * Places the active children that have a RectTransform into equal cells, row by row from a chosen
 * corner. OnFrame compares a fresh snapshot from Current with the one stored by the last Layout
 * and lays out again on a difference. Layout settles the column count, then optionally resizes its
 * own rectangle, then positions the cells, and stores the new snapshot last.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace to {

GridLayout::Inputs GridLayout::Current() const {
    Inputs in{cellSize,        spacing,    padding, startCorner, constraint,
              constraintCount, fitContent, 0,       0,           0};
    if (const RectTransform* own = Object().GetComponent<RectTransform>())
        in.rectVersion = own->Version();
    for (const Transform* t : GetTransform().Children()) {
        const SceneObject& child = t->Object();
        if (child.IsDestroyed() || !child.ActiveSelf()) continue;
        ++in.children;
        // The count alone would miss one child being swapped for another, so the addresses are
        // summed as well.
        in.childSum += reinterpret_cast<uintptr_t>(&child);
    }
    return in;
}

void GridLayout::OnFrame() {
    if (Current() != laidOutFor) Layout();
}

void GridLayout::Layout() {
    RectTransform* own = Object().GetComponent<RectTransform>();
    if (!own) return;
    cells.clear();
    for (const Transform* t : GetTransform().Children()) {
        const SceneObject& child = t->Object();
        if (child.IsDestroyed() || !child.ActiveSelf()) continue;
        if (RectTransform* r = child.GetComponent<RectTransform>()) cells.push_back(r);
    }
    const int n = static_cast<int>(cells.size());
    const float padLeft = padding.x, padRight = padding.y, padTop = padding.z,
                padBottom = padding.w;
    const glm::vec2 cell = glm::max(cellSize, glm::vec2(0.0f));
    const glm::vec2 step = cell + spacing;

    switch (constraint) {
        case Constraint::Flexible: {
            // The last column needs no gap after it, so one spacing is added to the room: 320
            // units with cells of 100 and spacing 10 give 330 / 110 = 3 columns. A step of zero or
            // less has no usable quotient, so all cells go in one row.
            float room = own->RectWidth() - padLeft - padRight;
            // A hair of slack so that cells that exactly fill the width are not lost to rounding.
            int fit = step.x > 0.0f
                          ? static_cast<int>(std::floor((room + spacing.x + 1e-3f) / step.x))
                          : n;
            columns = std::max(1, fit);
            break;
        }
        case Constraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            break;
        case Constraint::FixedRowCount: {
            int r = std::max(1, constraintCount);
            // Rounded up: 4 cells with a count of 3 give (4 + 2) / 3 = 2 columns. Cells still fill
            // row by row, so only 2 rows result; the count is an upper limit.
            columns = std::max(1, (n + r - 1) / r);
            break;
        }
    }
    rows = n > 0 ? (n + columns - 1) / columns : 0;

    if (fitContent) {
        auto extent = [](int count, float size, float gap, float padA, float padB) {
            return padA + padB +
                   (count > 0
                        ? static_cast<float>(count) * size + static_cast<float>(count - 1) * gap
                        : 0.0f);
        };
        glm::vec2 size = own->Rect().Size();
        // A flexible grid takes its column count from its width, so only its height can follow.
        if (constraint != Constraint::Flexible)
            size.x = extent(columns, cell.x, spacing.x, padLeft, padRight);
        size.y = extent(rows, cell.y, spacing.y, padTop, padBottom);
        own->SetSize(size);
    }

    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool upper = startCorner == Corner::UpperLeft || startCorner == Corner::UpperRight;
    const glm::vec2 anchor{right ? 1.0f : 0.0f, upper ? 1.0f : 0.0f};
    for (int i = 0; i < n; ++i) {
        RectTransform& r = *cells[static_cast<size_t>(i)];
        const int col = i % columns;
        const int row = i / columns;
        const glm::vec2 p = r.Pivot();
        glm::vec2 at;
        // Offsets from a right anchor run negative: with padRight 10, step 110, cell 100 and pivot
        // 0.5, column 1 gets -120 - 50 = -170 and spans -220 to -120.
        at.x = right ? -(padRight + static_cast<float>(col) * step.x) - (1.0f - p.x) * cell.x
                     : padLeft + static_cast<float>(col) * step.x + p.x * cell.x;
        at.y = upper ? -(padTop + static_cast<float>(row) * step.y) - (1.0f - p.y) * cell.y
                     : padBottom + static_cast<float>(row) * step.y + p.y * cell.y;
        r.SetAnchors(anchor, anchor);
        r.SetSizeDelta(cell);
        r.SetAnchoredPosition(at);
    }
    // Taken after the resize above, which can bump the rectangle's version; an earlier snapshot
    // would differ next frame and cause a needless second layout.
    laidOutFor = Current();
}

}  // namespace to

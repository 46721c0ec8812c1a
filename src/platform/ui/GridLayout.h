// Lays out the active children of its object in a grid of equal cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class RectTransform;

// Cells fill rows from the start corner (left to right, or right to left when starting on the
// right), then the next row away from it. Each child is anchored to the start corner of the grid
// rectangle, gets the cell size and its pivot is left as it is. Children without a
// RectTransform or inactive are skipped and take no cell.
class GridLayout final : public Component {
    TO_COMPONENT(GridLayout)
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    static constexpr std::array<const char*, 4> kCornerNames{"UpperLeft", "UpperRight", "LowerLeft",
                                                             "LowerRight"};
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    static constexpr std::array<const char*, 3> kConstraintNames{"Flexible", "FixedColumnCount",
                                                                 "FixedRowCount"};

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    // left, right, top, bottom, in canvas units.
    glm::vec4 padding{0.0f};
    Corner startCorner = Corner::UpperLeft;
    // Flexible fits as many columns as the width holds (at least one); FixedRowCount fills
    // columns of `constraintCount` cells, so 1 gives a single horizontal row.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;
    // Resizes the grid's own rectangle to hold every cell plus padding (for scroll content).
    bool fitContent = false;

    void Fields(FieldVisitor& f) override {
        f("cellSize", cellSize);
        f("spacing", spacing);
        f("padding", padding);
        f.Enum("startCorner", startCorner, kCornerNames);
        f.Enum("constraint", constraint, kConstraintNames);
        f("constraintCount", constraintCount);
        f("fitContent", fitContent);
    }

    float CellWidth() const { return cellSize.x; }
    float CellHeight() const { return cellSize.y; }
    // Columns and rows of the last layout.
    int Columns() const { return columns; }
    int Rows() const { return rows; }

    // Lays the children out now; also runs before the first frame, and in a frame after the
    // inputs of the layout changed. A cell moved by code stays put until then.
    void Layout();
    void OnStart() override { Layout(); }
    // Lays out again when the grid's settings, its rectangle or its set of active children
    // changed since the last layout.
    void OnFrame() override;

  private:
    struct Inputs {
        glm::vec2 cellSize, spacing;
        glm::vec4 padding;
        Corner startCorner;
        Constraint constraint;
        int constraintCount;
        bool fitContent;
        unsigned rectVersion;
        size_t children;  // how many active children, and which
        uintptr_t childSum;
        bool operator==(const Inputs&) const = default;
    };
    Inputs Current() const;

    std::vector<RectTransform*> cells;
    Inputs laidOutFor{};
    int columns = 0;
    int rows = 0;
};

}  // namespace to

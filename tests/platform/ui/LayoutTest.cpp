// Canvas scaling and anchored layout under different screen aspects, and the grid layout.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/ui/GridLayout.h"

namespace to {
namespace {

using test::Layout;
using test::UiFixture;

void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-2f);
    EXPECT_NEAR(r.y, y, 1e-2f);
    EXPECT_NEAR(r.width, w, 1e-2f);
    EXPECT_NEAR(r.height, h, 1e-2f);
}

struct Aspect {
    const char* name;
    glm::ivec2 screen;
    float match;
    glm::vec2 canvas;  // expected canvas size in canvas units
};

const Aspect kAspects[] = {
    {"9:16 reference", {1080, 1920}, 1.0f, {1080, 1920}},
    {"9:16 small", {720, 1280}, 1.0f, {1080, 1920}},
    {"3:4 tablet", {1536, 2048}, 1.0f, {1440, 1920}},
    {"9:21 tall", {1080, 2520}, 1.0f, {1920.0f * 9 / 21, 1920}},
    {"9:21 matching width", {1080, 2520}, 0.0f, {1080, 2520}},
    // Halfway in log space: the scale is the geometric mean of the width and height ratios,
    // sqrt(1536 / 1080 * 2048 / 1920) = 1.231681.
    {"3:4 halfway", {1536, 2048}, 0.5f, {1536 / 1.231681f, 2048 / 1.231681f}},
};

// One scene is laid out under each screen in turn, so a stale cache shows as a wrong rectangle.
TEST_F(UiFixture, AnchoredRectanglesFollowTheScreenAspect) {
    RectTransform& inset =
        Element("Inset", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}});
    RectTransform& topBar =
        Element("TopBar", nullptr, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 200}});
    RectTransform& badge =
        Element("Badge", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 40}, {100, 50}});
    // Bottom-right corner of the top bar, 20 units in from its right edge.
    RectTransform& corner =
        Element("Corner", &topBar.Object(), {{1, 0}, {1, 0}, {1, 0}, {-20, 0}, {80, 80}});

    for (const Aspect& a : kAspects) {
        SCOPED_TRACE(a.name);
        input.SetScreenSize(a.screen);
        canvas->match = a.match;
        const glm::vec2 c = a.canvas;
        EXPECT_NEAR(canvas->Size().x, c.x, 1e-2f);
        EXPECT_NEAR(canvas->Size().y, c.y, 1e-2f);
        const float scale = static_cast<float>(a.screen.y) / c.y;
        EXPECT_NEAR(canvas->ScaleFactor(), scale, 1e-4f);

        ExpectRect(inset.Rect(), 20, 30, c.x - 40, c.y - 60);
        EXPECT_NEAR(inset.RectWidth(), c.x - 40, 1e-2f);
        ExpectRect(topBar.Rect(), 0, c.y - 210, c.x, 200);
        ExpectRect(badge.Rect(), c.x / 2 + 30 - 50, c.y / 2 + 40 - 25, 100, 50);
        ExpectRect(corner.Rect(), c.x - 100, c.y - 210, 80, 80);
        // Pixels: origin top left, y down; the bar hangs 10 units below the top edge.
        ExpectRect(topBar.ScreenRect(), 0, 10 * scale, static_cast<float>(a.screen.x), 200 * scale);
        // The transform carries the pivot relative to the parent's pivot.
        EXPECT_NEAR(topBar.GetTransform().LocalPosition().y, c.y / 2 - 10, 1e-2f);
        EXPECT_NEAR(corner.GetTransform().LocalPosition().x, c.x / 2 - 20, 1e-2f);
        EXPECT_NEAR(corner.GetTransform().LocalPosition().y, -200, 1e-2f);
        // Pixel and canvas mappings are inverses.
        glm::vec2 back = canvas->CanvasToPixel(canvas->PixelToCanvas({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-2f);
        EXPECT_NEAR(back.y, 456, 1e-2f);
    }
}

TEST_F(UiFixture, LocalPositionAndAnchoredPositionStayInStep) {
    RectTransform& panel =
        Element("Panel", nullptr, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 300}});
    RectTransform& label = Element("Label", &panel.Object(), {});
    const unsigned v = label.Version();
    EXPECT_EQ(label.Version(), v) << "nothing changed, nothing recomputed";

    // Moving the transform, as the game's page switch does, is a move of the anchored position.
    Transform& t = panel.GetTransform();
    t.SetLocalPosition({250, t.LocalPosition().y + 40, 3});
    EXPECT_EQ(panel.AnchoredPosition(), glm::vec2(250, 140));
    ExpectRect(panel.Rect(), 250, 140, 1080, 300);
    EXPECT_EQ(t.LocalPosition().z, 3) << "depth is the renderer's, layout leaves it";
    // Children follow their parent's move.
    EXPECT_NE(label.Version(), v);
    EXPECT_EQ(label.Rect().Center(), glm::vec2(250 + 540, 140 + 150));

    // Reparenting that keeps the world position keeps the rectangle where it was.
    label.GetTransform().SetParent(&canvasObject->GetTransform(), true);
    EXPECT_EQ(label.Rect().Center(), glm::vec2(250 + 540, 140 + 150));
    EXPECT_EQ(label.AnchoredPosition(), glm::vec2(250, 140 + 150 - 960));

    panel.SetAnchoredPosition({-100, 0});
    EXPECT_FLOAT_EQ(t.LocalPosition().x, -100);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, -960);
    panel.SetSize({500, 200});
    ExpectRect(panel.Rect(), 540 - 100 - 250, 0, 500, 200);
}

struct GridCase {
    const char* name;
    GridLayout::Corner corner;
    GridLayout::Constraint constraint;
    int count;
    // Expected bottom-left corners of the first four cells, in the grid's rectangle
    // (400 x 300 at the canvas origin).
    glm::vec2 cells[4];
};

const GridCase kGrids[] = {
    // Cells 100 x 50, spacing (10, 20), padding left 5, right 7, top 11, bottom 13.
    {"three columns from the upper left",
     GridLayout::Corner::UpperLeft,
     GridLayout::Constraint::FixedColumnCount,
     3,
     {{5, 239}, {115, 239}, {225, 239}, {5, 169}}},
    {"three columns from the upper right",
     GridLayout::Corner::UpperRight,
     GridLayout::Constraint::FixedColumnCount,
     3,
     {{293, 239}, {183, 239}, {73, 239}, {293, 169}}},
    {"two columns from the lower left",
     GridLayout::Corner::LowerLeft,
     GridLayout::Constraint::FixedColumnCount,
     2,
     {{5, 13}, {115, 13}, {5, 83}, {115, 83}}},
    // 400 - 12 padding holds three cells of 100 with two gaps of 10.
    {"flexible fits three",
     GridLayout::Corner::UpperLeft,
     GridLayout::Constraint::Flexible,
     0,
     {{5, 239}, {115, 239}, {225, 239}, {5, 169}}},
    {"one row",
     GridLayout::Corner::UpperLeft,
     GridLayout::Constraint::FixedRowCount,
     1,
     {{5, 239}, {115, 239}, {225, 239}, {335, 239}}},
};

TEST_F(UiFixture, GridPlacesActiveChildrenInCells) {
    for (const GridCase& g : kGrids) {
        SCOPED_TRACE(g.name);
        RectTransform& area = Box(g.name, {0, 0}, {400, 300});
        auto& grid = area.Object().AddComponent<GridLayout>();
        grid.cellSize = {100, 50};
        grid.spacing = {10, 20};
        grid.padding = {5, 7, 11, 13};
        grid.startCorner = g.corner;
        grid.constraint = g.constraint;
        grid.constraintCount = g.count;
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i) {
            // An inactive child takes no cell; pivots other than the corner must not matter.
            RectTransform& c =
                Element("cell", &area.Object(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.3f, 0.8f}});
            if (i == 1)
                c.Object().SetActive(false);
            else
                cells.push_back(&c);
        }
        Idle();
        EXPECT_FLOAT_EQ(grid.CellWidth(), 100);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ExpectRect(cells[i]->Rect(), g.cells[i].x, g.cells[i].y, 100, 50);
        }
        area.Object().SetActive(false);
    }
}

TEST_F(UiFixture, GridFitsItsContentAndFollowsChanges) {
    RectTransform& row = Box("Row", {0, 0}, {10, 10});
    auto& grid = row.Object().AddComponent<GridLayout>();
    grid.cellSize = {200, 300};
    grid.spacing = {20, 0};
    grid.padding = {10, 10, 0, 0};
    grid.constraint = GridLayout::Constraint::FixedRowCount;
    grid.fitContent = true;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&Element("cell", &row.Object(), {}));
    Idle();
    EXPECT_EQ(grid.Columns(), 4);
    ExpectRect(row.Rect(), 0, 0, 10 + 4 * 200 + 3 * 20 + 10, 300);

    cells[0]->Object().SetActive(false);
    Idle();
    EXPECT_EQ(grid.Columns(), 3);
    EXPECT_FLOAT_EQ(row.RectWidth(), 10 + 3 * 200 + 2 * 20 + 10);
    ExpectRect(cells[1]->Rect(), 10, 0, 200, 300);
}

}  // namespace
}  // namespace to

// The menu's drag vector: the drag threshold, the axis lock and the travel in screen fractions,
// from pointer movements routed by the event system.
#include <gtest/gtest.h>

#include "MenuFixture.h"

namespace to {
namespace {

using Mode = MenuDrag::DragMode;

TEST_F(MenuFixture, DragThresholdIsAFiftiethOfTheScreenWidth) {
    struct Case {
        int width;
        int threshold;
    };
    for (const Case c : {Case{1080, 21}, Case{1000, 20}, Case{1440, 28}, Case{49, 0}}) {
        SCOPED_TRACE(c.width);
        input.SetScreenSize({c.width, 1920});
        scene.CreateObject("Area").AddComponent<MenuDrag>();
        Frame();
        EXPECT_EQ(events.DragThreshold(), c.threshold);
    }
}

TEST_F(MenuFixture, FirstMovePicksTheAxisAndIsNotCounted) {
    BuildPages();
    Frame();
    input.BeginFrame();
    input.PressPrimary(kCentre);
    scene.Frame(kDt);
    EXPECT_FALSE(drag->Drag) << "a press alone is no drag";

    // 30 px right and 20 px down: past the 21 px threshold, mostly horizontal.
    input.BeginFrame();
    input.MovePointer(kCentre + glm::vec2(30.0f, 20.0f));
    scene.Frame(kDt);
    EXPECT_TRUE(drag->Drag);
    EXPECT_EQ(drag->dragMode, Mode::HOR);
    EXPECT_EQ(drag->DragVector, glm::vec2(0.0f));

    // Further travel counts from there, with the vertical part dropped.
    input.BeginFrame();
    input.MovePointer(kCentre + glm::vec2(30.0f + 108.0f, 20.0f + 500.0f));
    scene.Frame(kDt);
    EXPECT_NEAR(drag->DragVector.x, 0.1f, 1e-6f);
    EXPECT_EQ(drag->DragVector.y, 0.0f);

    Release();
    EXPECT_FALSE(drag->Drag);
    EXPECT_EQ(drag->dragMode, Mode::NONE);
    EXPECT_NEAR(drag->DragVector.x, 0.1f, 1e-6f) << "kept for the page switch's next frame";

    // The next drag starts from nothing again.
    DragBy({0.0f, 10.0f}, 1);
    EXPECT_EQ(drag->dragMode, Mode::VER);
}

TEST_F(MenuFixture, AxisOfTheFirstMove) {
    BuildPages();
    struct Case {
        glm::vec2 move;
        Mode mode;
    };
    // The axes are compared in screen fractions, so on a portrait screen 27 px across weigh as
    // much as 48 px down.
    const Case cases[] = {
        {{30.0f, 0.0f}, Mode::HOR},    {{0.0f, -30.0f}, Mode::VER}, {{25.0f, 25.0f}, Mode::HOR},
        {{27.0f, 48.0f}, Mode::VER},  // a tie is vertical
        {{-27.0f, -48.0f}, Mode::VER}, {{28.0f, 48.0f}, Mode::HOR}, {{27.0f, -49.0f}, Mode::VER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move.x << ", " << c.move.y);
        input.BeginFrame();
        input.PressPrimary(kCentre);
        scene.Frame(kDt);
        input.BeginFrame();
        input.MovePointer(kCentre + c.move);
        scene.Frame(kDt);
        EXPECT_EQ(drag->dragMode, c.mode);
        Release();
    }
}

TEST_F(MenuFixture, VerticalDragTravelsUpwardsInScreenHeights) {
    BuildPages();
    // A finger moving up the screen (pixel y falling) scrolls with a positive y.
    DragBy({0.0f, -480.0f});
    EXPECT_EQ(drag->dragMode, Mode::VER);
    EXPECT_EQ(drag->DragVector.x, 0.0f);
    EXPECT_NEAR(drag->DragVector.y, 0.25f, 1e-6f);
    // Back down past the start: the vector follows, signed.
    input.BeginFrame();
    input.MovePointer(kCentre + glm::vec2(0.0f, -kFirstMove + 960.0f));
    scene.Frame(kDt);
    EXPECT_NEAR(drag->DragVector.y, -0.5f, 1e-6f);
}

}  // namespace
}  // namespace to

// The page switch: drags through the event system moving the container and switching pages,
// the container easing to its page, the page names and the page position the camera reads.
#include <gtest/gtest.h>

#include "MenuFixture.h"

namespace to {
namespace {

using Pages = MenuPageSwitch::Pages;
using Status = MenuController::MenuStatus;

// The decision is made on release and measures only the travel after the axis-picking move. With
// 250 px the drag covers 250 / 1080 = 0.231 of the screen and the page changes; with 200 px it
// covers 0.185 and the page stays. Counting the first 40 px as well would give 240 px and wrongly
// pass the fifth.
TEST_F(MenuFixture, ReleasePastAFifthOfTheScreenMovesOnePage) {
    BuildPages();
    struct Case {
        int from;
        float travel;  // pixels after the axis-picking first move; 216 px is a fifth
        int to;
    };
    const Case cases[] = {
        {1, 250.0f, 2},  {1, -250.0f, 0},  {2, -250.0f, 1},
        {0, 250.0f, 1},  {1, 200.0f, 1},   {1, -200.0f, 1},  // short of a fifth: back to the page
        {1, 1600.0f, 2}, {1, -1600.0f, 0},                   // more than a screen is still one page
        {2, 400.0f, 2},  {0, -400.0f, 0},  // beyond the outer pages: nothing to move to
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.travel);
        // The page is written directly, so a case does not depend on where the previous one ended.
        pages->pageNum = c.from;
        DragBy({c.travel, 0.0f});
        EXPECT_TRUE(pages->dragged);
        EXPECT_EQ(pages->pageNum, c.from) << "no change while the finger is down";
        Release();
        EXPECT_FALSE(pages->dragged);
        EXPECT_EQ(pages->pageNum, c.to);
    }
}

// The limit is strict: 0.2 of the screen is 216 px, and travel of just that much still returns to
// the page. The drag fields are set by hand because pixel positions run through float division
// might not give exactly 0.2.
TEST_F(MenuFixture, ReleaseExactlyAtAFifthKeepsThePage) {
    BuildPages();
    Frame();
    for (float x : {0.2f, -0.2f}) {
        drag->Drag = true;
        drag->DragVector = {x, 0.0f};
        // One frame must see the drag held before the next sees it ended, since the page is
        // decided on that change from held to released.
        Frame();
        drag->Drag = false;
        Frame();
        EXPECT_EQ(pages->pageNum, 1) << x;
    }
}

TEST_F(MenuFixture, ContainerFollowsTheFingerWithARubberBandAtTheEnds) {
    BuildPages();
    struct Case {
        int page;
        float travel;  // pixels
        float x;       // container local x while held: page offset + travel in screens x 1000
    };
    // Pages rest at (page - 1) x 1080, and the finger adds its travel in screens x 1000: 300 /
    // 1080 x 1000 = 277.778. Pulling outwards from page 0 or 2 adds a fifth of that, 55.556, while
    // pulling inwards from the same pages adds the full amount.
    const Case cases[] = {
        {1, 300.0f, 277.778f},
        {1, -540.0f, -500.0f},
        {2, -300.0f, 1080.0f - 277.778f},
        {0, 300.0f, -1080.0f + 277.778f},
        {2, 300.0f, 1080.0f + 55.556f},
        {0, -300.0f, -1080.0f - 55.556f},  // a fifth as far
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " by " << c.travel);
        pages->pageNum = c.page;
        DragBy({c.travel, 0.0f});
        // While held, the container is placed directly and not eased: the last pointer move
        // happens in the frame just run, and the container is already at its full offset.
        EXPECT_NEAR(Container().LocalPosition().x, c.x, 1e-2f);
        EXPECT_EQ(Container().LocalPosition().y, 0.0f);
        Release();
    }
}

TEST_F(MenuFixture, VerticalDragLeavesThePagesAlone) {
    BuildPages();
    // The first move is 40 px along the normalised travel, about (2.3, -39.9), so the vertical
    // axis wins. The 40 px to the right that follow must then leave the horizontal part at exactly
    // 0.
    DragBy({40.0f, -700.0f});  // mostly upwards, a little to the right
    // A vertical drag still counts as a drag; it just carries no horizontal travel, so the release
    // has nothing to decide.
    EXPECT_TRUE(pages->dragged);
    EXPECT_EQ(drag->DragVector.x, 0.0f);
    EXPECT_EQ(Container().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(pages->PagePosition(), 1.0f);
    Release();
    EXPECT_EQ(pages->pageNum, 1);
}

TEST_F(MenuFixture, DragsDoNothingOutsideTheMainMenu) {
    BuildPages();
    Frame();
    for (Status status : {Status::game, Status::retry, Status::rewardAd, Status::forceAd}) {
        SCOPED_TRACE(static_cast<int>(status));
        controller->menuSts = status;
        controller->currentRetry = 60.0f;  // an offer shown must not run out during the drag
        // In the main menu 500 px is 0.463 of the screen and would switch to page 2, so an
        // unchanged page here comes from the status alone.
        DragBy({500.0f, 0.0f});
        EXPECT_FALSE(pages->dragged);
        EXPECT_EQ(Container().LocalPosition(), glm::vec3(0.0f));
        EXPECT_EQ(pages->PagePosition(), 1.0f);
        Release();
        EXPECT_EQ(pages->pageNum, 1);
    }
    controller->menuSts = Status::menu;
    DragBy({500.0f, 0.0f});
    Release();
    EXPECT_EQ(pages->pageNum, 2) << "back in the menu the same drag switches";
}

TEST_F(MenuFixture, LeavingTheMainMenuMidDragDecidesThePageAtOnce) {
    BuildPages();
    DragBy({300.0f, 0.0f});
    controller->menuSts = Status::game;
    // The finger is still down, yet leaving the menu ends the drag just as a release would: 300 /
    // 1080 = 0.278 is past a fifth, so page 1 becomes 2 in this frame.
    Frame();
    EXPECT_FALSE(pages->dragged);
    EXPECT_EQ(pages->pageNum, 2);
    Release();
    EXPECT_EQ(pages->pageNum, 2) << "the release decides nothing more";
}

TEST_F(MenuFixture, PagePositionDuringADragStaysWithinAPage) {
    BuildPages();
    struct Case {
        int page;
        float travel;
        float position;
    };
    // The position is the page plus the travel in screens, limited to one screen either way: 1 -
    // 270 / 1080 = 0.75, and 2000 px counts as 1. The ends have no rubber band here, so page 2 can
    // read 3 and page 0 can read -1.
    const Case cases[] = {{1, 540.0f, 1.5f},   {1, -270.0f, 0.75f}, {1, 2000.0f, 2.0f},
                          {1, -2000.0f, 0.0f}, {2, 1080.0f, 3.0f},  {0, -3000.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " by " << c.travel);
        pages->pageNum = c.page;
        DragBy({c.travel, 0.0f});
        EXPECT_NEAR(pages->PagePosition(), c.position, 1e-5f);
        Release();
        Frames(1);
    }
}

TEST_F(MenuFixture, ContainerEasesAFifthOfTheWayEachFrame) {
    BuildPages();
    Frame();
    // The resting places are multiples of this width, so the numbers below mean nothing unless it
    // is 1080.
    ASSERT_FLOAT_EQ(pages->rt->RectWidth(), kWidth);
    EXPECT_EQ(Container().LocalPosition(), glm::vec3(0.0f)) << "the main page rests at 0";

    pages->MoveRight();
    // Y and z are pushed off their rest values to show that the easing pulls them back to 0
    // together with x.
    Container().SetLocalPosition({0.0f, 100.0f, 50.0f});
    // Towards (1080, 0, 0), every component by 0.2 of what is left, whatever the frame time.
    struct Expect {
        int frames;
        glm::vec3 at;
    };
    // Frame one gives 0.2 x 1080 = 216, frame two 216 + 0.2 x 864 = 388.8. The entries add up to
    // ten frames, after which 0.8^10 = 0.107374 of the distance is left.
    const Expect path[] = {
        {1, {216.0f, 80.0f, 40.0f}},
        {1, {388.8f, 64.0f, 32.0f}},
        {8, {1080.0f - 1080.0f * 0.107374f, 100.0f * 0.107374f, 50.0f * 0.107374f}},
    };
    for (const Expect& e : path) {
        for (int i = 0; i < e.frames; ++i) {
            input.BeginFrame();
            scene.Frame(i % 2 ? kDt : 0.25f);
        }
        const glm::vec3 at = Container().LocalPosition();
        EXPECT_NEAR(at.x, e.at.x, 1e-2f);
        EXPECT_NEAR(at.y, e.at.y, 1e-3f);
        EXPECT_NEAR(at.z, e.at.z, 1e-3f);
    }
    // After 100 more frames the remainder, 0.8^100 of the distance, is far below the tolerance.
    Frames(100);
    EXPECT_NEAR(Container().LocalPosition().x, kWidth, 1e-2f);

    pages->MoveLeft();
    pages->MoveLeft();
    Frames(100);
    EXPECT_NEAR(Container().LocalPosition().x, -kWidth, 1e-2f) << "OPTIONS sits a width left";
}

TEST_F(MenuFixture, PageNumbersAreClampedAndNamed) {
    BuildPages();
    struct Case {
        int pageNum;
        Pages page;
    };
    for (const Case c : {Case{0, Pages::OPTIONS}, Case{1, Pages::MAIN}, Case{2, Pages::CHARACTER},
                         Case{3, Pages::OPTIONS}, Case{-1, Pages::OPTIONS}}) {
        // Writing the field directly does not clamp it: 3 and -1 are named OPTIONS, but the page
        // position still reports the raw number. Only the two move calls below stop at 0 and 2.
        pages->pageNum = c.pageNum;
        EXPECT_EQ(pages->Page(), c.page) << c.pageNum;
        EXPECT_EQ(pages->PagePosition(), static_cast<float>(c.pageNum)) << "at rest";
    }

    pages->pageNum = 1;
    const int right[] = {2, 2};
    for (int expected : right) {
        pages->MoveRight();
        EXPECT_EQ(pages->pageNum, expected);
    }
    const int left[] = {1, 0, 0};
    for (int expected : left) {
        pages->MoveLeft();
        EXPECT_EQ(pages->pageNum, expected);
    }
}

}  // namespace
}  // namespace to

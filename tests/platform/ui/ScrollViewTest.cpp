// Scroll views: dragging in canvas units, coasting with deceleration, clamped and elastic ends.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/ui/ScrollView.h"

namespace to {
namespace {

class ScrollViewTest : public test::UiFixture {
  protected:
    // A 400 x 400 viewport at the canvas origin over 1200 x 1200 content whose bottom-left
    // corner starts at the viewport's: the content's anchored position runs from -800 to 0.
    ScrollViewTest() {
        RectTransform& v = Box("View", {0, 0}, {400, 400});
        scroll = &v.Object().AddComponent<ScrollView>();
        content = &Box("Content", {0, 0}, {1200, 1200}, &v.Object());
        scroll->content = Ref<RectTransform>(content);
    }
    float X() const { return content->AnchoredPosition().x; }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i) Idle();
    }
    // A drag of `pixels`, pressing at the screen's bottom-left area where the viewport is.
    void Drag(glm::vec2 pixels, bool release = true) {
        glm::vec2 at = canvas->CanvasToPixel({200, 200});
        Press(at);
        Move(at + pixels * 0.5f);
        Move(at + pixels);
        if (release) Release(at + pixels);
    }

    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollViewTest, CoastingSlowsByTheDecelerationRate) {
    scroll->movementType = ScrollView::MovementType::Unrestricted;
    scroll->SetVelocity({-1000, 0});
    Run(1.0f);
    // velocity *= rate ^ dt each frame: after one second exactly rate times the start.
    EXPECT_NEAR(scroll->Velocity().x, -1000 * 0.135f, 0.5f);
    // The distance is the sum of the per-frame steps: v0 / 60 * sum of r^i, r = rate^(1/60).
    const double r = std::pow(0.135, 1.0 / 60.0);
    EXPECT_NEAR(X(), -1000.0 / 60.0 * r * (1 - std::pow(r, 60)) / (1 - r), 1.0);
    Run(5.0f);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f)) << "slow enough counts as stopped";
    const float rest = X();
    Run(0.5f);
    EXPECT_EQ(X(), rest);
}

TEST_F(ScrollViewTest, ClampedEndsStopTheContent) {
    scroll->movementType = ScrollView::MovementType::Clamped;
    scroll->SetVelocity({-5000, 0});
    Run(2.0f);
    EXPECT_FLOAT_EQ(X(), -800);
    EXPECT_EQ(scroll->Velocity().x, 0.0f);
    // Dragging on past the end holds it there.
    Drag({-300, 0});
    EXPECT_FLOAT_EQ(X(), -800);
    // And at the other end.
    scroll->SetNormalizedPosition({0, 0});
    Drag({300, 0});
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(ScrollViewTest, ElasticEndsGiveAndSpringBack) {
    scroll->movementType = ScrollView::MovementType::Elastic;
    Drag({200, 0}, false);
    // Pulled 200 past the left end, it gives less than the finger.
    EXPECT_GT(X(), 20);
    EXPECT_LT(X(), 200);
    Release(canvas->CanvasToPixel({400, 200}));
    float furthestBack = X();
    for (int i = 0; i < 60; ++i) {
        Idle();
        furthestBack = std::fmin(furthestBack, X());
    }
    EXPECT_FLOAT_EQ(X(), 0) << "back at the end within a second";
    EXPECT_GE(furthestBack, 0) << "without swinging past it";

    // Coasting into the far end runs past it a little and comes back.
    scroll->SetVelocity({-3000, 0});
    float furthest = 0;
    for (int i = 0; i < 180; ++i) {
        Idle();
        furthest = std::fmin(furthest, X());
    }
    EXPECT_LT(furthest, -800);
    EXPECT_FLOAT_EQ(X(), -800);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollViewTest, DragsMoveTheContentInCanvasUnitsAndKeepTheirSpeed) {
    // Half the reference size: one pixel is two canvas units, and pixel y runs down.
    input.SetScreenSize({540, 960});
    scroll->movementType = ScrollView::MovementType::Clamped;
    scroll->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(X(), -400);
    Drag({-100, 50}, false);
    EXPECT_FLOAT_EQ(X(), -600);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -500);
    EXPECT_TRUE(scroll->Dragging());
    glm::vec2 at = canvas->CanvasToPixel({200, 200}) + glm::vec2(-100, 50);
    Release(at);
    EXPECT_LT(scroll->Velocity().x, 0) << "the release keeps the drag's speed";
    EXPECT_LT(scroll->Velocity().y, 0) << "a finger moving down carries the content down";
    Idle();
    EXPECT_LT(X(), -600) << "and the content coasts on";
    EXPECT_NEAR(scroll->NormalizedPosition().x, -X() / 800, 1e-4f);

    // An axis that is switched off never moves.
    scroll->vertical = false;
    scroll->SetVelocity({0, 0});
    const float y = content->AnchoredPosition().y;
    Drag({0, 100});
    EXPECT_EQ(content->AnchoredPosition().y, y);
}

}  // namespace
}  // namespace to

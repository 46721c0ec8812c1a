// The page indicator: its grey pulse, its fade as the pages leave their rest position, and its
// going away when a round starts.
#include <gtest/gtest.h>

#include "MenuFixture.h"

namespace to {
namespace {

class PageIndicatorTest : public MenuFixture {
  protected:
    // The base set-up must run first, because it creates the tagged menu that the indicator looks
    // up and that the objects here are parented to. A bare object stands in for the page
    // container, so the drag and page pointers of the base fixture stay null.
    void SetUp() override {
        MenuFixture::SetUp();
        follower = &scene.CreateObject("Pages", menu);
        SceneObject& o = FullScreen("Indicator");
        image = &o.AddComponent<Image>();
        indicator = &o.AddComponent<PageIndicator>();
        // A rest position other than 0 shows that the fade is measured from this field and not
        // from the origin.
        indicator->originPosition = 100.0f;
        indicator->positionFollower = Ref<SceneObject>(follower);
    }
    void FollowerAt(float x) { follower->GetTransform().SetLocalPosition({x, 0.0f, 0.0f}); }

    SceneObject* follower = nullptr;
    Image* image = nullptr;
    PageIndicator* indicator = nullptr;
};

TEST_F(PageIndicatorTest, PulsesGreyToWhiteEveryTwoSeconds) {
    FollowerAt(100.0f);
    // Frames of 0.25 s; the grey level after each total time.
    struct Expect {
        float time;
        float grey;
    };
    // The values fit 0.875 - 0.125 x cos(pi x t): at 0.25 s that is 0.875 - 0.0884 = 0.7866, at 1
    // s the peak of 1, and at 2 s the low of 0.75 again.
    const Expect pulse[] = {{0.25f, 0.786612f}, {0.5f, 0.875f}, {1.0f, 1.0f},
                            {1.5f, 0.875f},     {2.0f, 0.75f},  {3.0f, 1.0f}};
    float time = 0.0f;
    for (const Expect& e : pulse) {
        // Times are totals since the start, so the loop runs only the frames missing since the
        // previous entry.
        while (time < e.time - 1e-4f) {
            input.BeginFrame();
            scene.Frame(0.25f);
            time += 0.25f;
        }
        SCOPED_TRACE(e.time);
        EXPECT_NEAR(indicator->indicatorTime, e.time, 1e-4f);
        EXPECT_NEAR(image->color.r, e.grey, 1e-4f);
        EXPECT_EQ(image->color.g, image->color.r);
        EXPECT_EQ(image->color.b, image->color.r);
        EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    }
}

TEST_F(PageIndicatorTest, FadesOverFiveHundredUnitsFromRest) {
    struct Case {
        float followerX;
        float alpha;
    };
    // Alpha is 1 - |x - 100| / 500: at -300 the distance is 400, leaving 0.2. At 600 it reaches 0,
    // and beyond that it is held there instead of going negative.
    const Case cases[] = {{100.0f, 1.0f}, {350.0f, 0.5f},  {-150.0f, 0.5f}, {-300.0f, 0.2f},
                          {600.0f, 0.0f}, {1180.0f, 0.0f}, {-980.0f, 0.0f}};
    for (const Case& c : cases) {
        FollowerAt(c.followerX);
        Frame();
        EXPECT_NEAR(image->color.a, c.alpha, 1e-5f) << c.followerX;
    }
}

TEST_F(PageIndicatorTest, HidesForGoodOnceTheMenuIsLeft) {
    Frames(3);
    EXPECT_TRUE(indicator->Object().ActiveSelf()) << "shown in the main menu";
    controller->menuSts = MenuController::MenuStatus::game;
    Frame();
    EXPECT_FALSE(indicator->Object().ActiveSelf());
    // The time is compared exactly later on, so even one further update of the hidden indicator
    // would show.
    const float time = indicator->indicatorTime;
    controller->menuSts = MenuController::MenuStatus::menu;
    Frames(3);
    EXPECT_FALSE(indicator->Object().ActiveSelf()) << "until the scene is reloaded";
    EXPECT_EQ(indicator->indicatorTime, time) << "and no longer pulsing";
}

TEST_F(PageIndicatorTest, FindsTheMenuControllerByItsTag) {
    EXPECT_EQ(indicator->menu.Get(), controller);
    // Without a tagged controller it simply stays.
    menu->SetTag("Untagged");
    // This indicator is added after the tag is gone and finds nothing. The first one keeps the
    // reference it already holds, so the same status change hides it and leaves this one showing.
    SceneObject& other = FullScreen("Other");
    auto& lonely = other.AddComponent<PageIndicator>();
    EXPECT_FALSE(lonely.menu);
    controller->menuSts = MenuController::MenuStatus::game;
    Frame();
    EXPECT_TRUE(other.ActiveSelf());
    EXPECT_FALSE(indicator->Object().ActiveSelf());
}

}  // namespace
}  // namespace to

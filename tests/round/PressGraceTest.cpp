// The continue offer in the shipped scene: it comes up under a finger that may still be tapping
// at the round, and only a press made on it, once it has been up a moment, decides it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/RectTransform.h"
#include "round/MenuController.h"
#include "round/PressGrace.h"
#include "support/ShippedSceneTest.h"

namespace to {
namespace {

using Status = MenuController::MenuStatus;

class PressGraceTest : public ShippedSceneTest {
  protected:
    PressGraceTest() : ShippedSceneTest(11) {}

    MenuController& Menu() { return *S().FindComponent<MenuController>(); }
    // Where a control of the offer is, whether or not it is shown yet.
    glm::vec2 Centre(const char* name) {
        const UiRect r = S().Find(name)->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    bool OfferUp() { return Menu().menuSts == Status::retry; }
};

// A finger tapping NO THANKS's spot every 0.2 s through the knock: the taps that come while the
// offer is new are ignored, the first one after decides.
TEST_F(PressGraceTest, TapsCarriedOverFromPlayDoNotDecideTheOffer) {
    const glm::vec2 skip = Centre("SkipButton");
    ASSERT_TRUE(world.Click("StartGame"));
    int offerFrames = -1;
    bool closedEarly = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        if (frame % 12 == 0) {
            world.TapAt(skip);  // two frames: press, release
            frame += 1;
        } else {
            world.Step();
        }
        if (offerFrames >= 0) offerFrames += frame % 12 == 1 ? 2 : 1;
        if (offerFrames < 0 && OfferUp()) offerFrames = 0;
        if (offerFrames >= 0 && !OfferUp()) {
            closedEarly = offerFrames < 24;
            break;
        }
    }
    ASSERT_GE(offerFrames, 0) << "the round was lost and the offer came up";
    EXPECT_FALSE(closedEarly) << "closed " << offerFrames << " frames after it came up";
    EXPECT_FALSE(OfferUp()) << "a tap made once the offer had settled took NO THANKS";
}

// A press that began before the offer came up, or in its first 0.4 s, is released on NO THANKS
// after the grace: nothing; the timer runs out as it would for an untouched offer.
TEST_F(PressGraceTest, APressFromBeforeOrEarlyInTheOfferNeverActsOnIt) {
    const glm::vec2 skip = Centre("SkipButton");
    for (const bool beforeOffer : {true, false}) {
        SCOPED_TRACE(beforeOffer ? "pressed before the offer" : "pressed in its first 0.4 s");
        ASSERT_TRUE(world.Click("StartGame"));
        if (beforeOffer) {
            // Held from the knock (1.9 s in) to well after the offer came up.
            world.StepSeconds(1.9f);
            world.Drag(skip, skip, 1, 60 * 3);
        } else {
            ASSERT_TRUE(world.StepUntil([&] { return OfferUp(); }, 60 * 8));
            world.StepSeconds(0.2f);
            world.Drag(skip, skip, 1, 30);
        }
        ASSERT_TRUE(OfferUp()) << "the release did not take NO THANKS";
        ASSERT_TRUE(world.StepUntil([&] { return !OfferUp(); }, 60 * 4));
        EXPECT_EQ(Menu().menuSts, Status::menu);
    }
}

TEST_F(PressGraceTest, TheOfferStillLastsItsFullTimeAndTakesATapOnceSettled) {
    ASSERT_TRUE(world.Click("StartGame"));
    ASSERT_TRUE(world.StepUntil([&] { return OfferUp(); }, 60 * 8));
    int frames = 0;
    while (OfferUp() && frames < 60 * 5) {
        world.Step();
        ++frames;
    }
    // The timer runs down in physics steps: a step more than the length in floats, up to a step
    // of phase against the frames, and the frame that sees it gone.
    EXPECT_NEAR(static_cast<float>(frames) * TestWorld::kDt, Menu().retryTimer, 0.06f);

    world.Step();
    ASSERT_TRUE(world.Click("StartGame"));
    ASSERT_TRUE(world.StepUntil([&] { return OfferUp(); }, 60 * 8));
    world.StepSeconds(S().FindComponent<PressGrace>(true)->seconds);
    ASSERT_TRUE(world.Click("Retry"));
    EXPECT_EQ(Menu().menuSts, Status::rewardAd) << "a tap once the offer has settled takes it";
}

}  // namespace
}  // namespace to

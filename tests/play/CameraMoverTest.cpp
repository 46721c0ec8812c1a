// The camera follows the stack's height, eases a tenth of the way each frame, keeps the visible
// width on every screen shape and jumps to the stack after a continue.
#include "play/CameraMover.h"

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "menu/MenuPageSwitch.h"
#include "platform/render/Camera.h"
#include "play/Stack.h"

namespace to {
namespace {

// Checks the camera's height rule alone, then a mover at work in a scene. The fixture puts a
// camera and its mover on one object at (4, 30, -6) and links the mover to a stack; the tests
// change the stack, the page or the aspect, run frames and read back position, target or size. The
// height is the stack's plus 15.375, held at 17 for low stacks: 1.625 still gives 17, 3.25 gives
// 18.625, but -1 gives 16.
TEST(CameraHeight, FollowsTheStackOnceItIsPastTheFirstBox) {
    struct Case {
        float stackHeight, cameraHeight;
    };
    for (const Case& c : {Case{-1.0f, 16.0f}, Case{0.0f, 17.0f}, Case{0.65f, 17.0f},
                          Case{1.625f, 17.0f}, Case{3.25f, 18.625f}, Case{100.0f, 115.375f}})
        EXPECT_NEAR(CameraMover::HeightFor(c.stackHeight), c.cameraHeight, 1e-4f) << c.stackHeight;
}

class CameraMoverTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        stack = &scene.CreateObject("stack").AddComponent<Stack>();
        SceneObject& o = Place("camera", {4.0f, 30.0f, -6.0f});
        cam = &o.AddComponent<Camera>();
        // Set before the first frame, so that the mover takes 12 as its initial size.
        cam->orthographicSize = 12.0f;
        mover = &o.AddComponent<CameraMover>();
        mover->stack = stack;
    }
    glm::vec3 At() const { return mover->GetTransform().Position(); }

    Stack* stack = nullptr;
    Camera* cam = nullptr;
    CameraMover* mover = nullptr;
};

TEST_F(CameraMoverTest, StartsWithoutPanningAndEasesATenthOfTheWayPerFrame) {
    Step();
    // Only x and z of the starting place are kept, since the height comes from the stack.
    EXPECT_EQ(mover->startPan, glm::vec3(4.0f, 0.0f, -6.0f));
    EXPECT_FLOAT_EQ(mover->initialSize, 12.0f);
    // Without a page switch the main page is shown: no sideways target.
    EXPECT_EQ(mover->target, glm::vec3(4.0f, 17.0f, -6.0f));
    EXPECT_NEAR(At().y, 30.0f + (17.0f - 30.0f) * 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(At().x, 4.0f);
    Step();
    EXPECT_NEAR(At().y, 28.7f + (17.0f - 28.7f) * 0.1f, 1e-4f);

    stack->height = 3.25f;
    Step(200);
    EXPECT_NEAR(At().y, 18.625f, 1e-3f);
}

TEST_F(CameraMoverTest, PansAlongWithTheMenuPages) {
    MenuPageSwitch& pages = scene.CreateObject("pages").AddComponent<MenuPageSwitch>();
    mover->pages = &pages;
    struct Case {
        int page;
        glm::vec3 target;
    };
    // The shift from the starting place is 10 times (1 - page) in x and the opposite in z: page 0
    // aims at (4 + 10, -6 - 10), page 1 at the start itself.
    for (const Case& c : {Case{0, {14.0f, 17.0f, -16.0f}}, Case{1, {4.0f, 17.0f, -6.0f}},
                          Case{2, {-6.0f, 17.0f, 4.0f}}}) {
        pages.pageNum = c.page;
        Step();
        EXPECT_EQ(mover->target, c.target) << "page " << c.page;
    }
    Step(300);
    EXPECT_NEAR(glm::length(At() - glm::vec3(-6.0f, 17.0f, 4.0f)), 0.0f, 1e-3f);
}

TEST_F(CameraMoverTest, ResetOnStackJumpsToTheHeightAtOnce) {
    Step();
    stack->height = 40.0f;
    mover->ResetOnStack();
    EXPECT_FLOAT_EQ(At().y, 55.375f);
    EXPECT_FLOAT_EQ(At().x, 4.0f);
    Step();
    EXPECT_FLOAT_EQ(At().y, 55.375f) << "eases on from there";
}

TEST_F(CameraMoverTest, TheVisibleWidthIsTheSameOnEveryScreenShape) {
    struct Case {
        float aspect, size;
    };
    // Size times aspect stays at 7.5, so 9/16 needs 13.33. The size must be worked out from the
    // initial 12, not from the last frame's size, or the cases would build on each other.
    for (const Case& c : {Case{10.0f / 16.0f, 12.0f}, Case{9.0f / 16.0f, 12.0f * 0.625f * 16 / 9},
                          Case{9.0f / 19.5f, 12.0f * 0.625f * 19.5f / 9}, Case{1.0f, 7.5f}}) {
        cam->SetAspect(c.aspect);
        Step();
        EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4f) << c.aspect;
        EXPECT_NEAR(cam->orthographicSize * cam->Aspect(), 12.0f * 0.625f, 1e-4f);
    }
}

}  // namespace
}  // namespace to

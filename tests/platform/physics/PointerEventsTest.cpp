// Pointer notifications on objects: enter, press, release, click and exit from a camera ray.
#include "platform/physics/PointerEvents.h"

#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace to {
namespace {

using Journal = std::vector<std::string>;

// Records the pointer notifications an object receives as "name.event" lines, which the tests
// compare frame by frame. A test's Frame call applies input, runs one scene frame, in which
// PointerEvents casts a ray from the camera and notifies the receivers, and returns what was
// written. Targets share the fixture's journal, so it shows the order between objects as well as
// within one.
class PointerLog final : public Component, public PointerReceiver {
    TO_COMPONENT(PointerLog)
  public:
    Journal* journal = nullptr;
    // Makes the receiver destroy its own object from inside the callback, while the notification
    // is still being delivered.
    bool destroyOnDown = false;
    void OnPointerEnter() override { Note("enter"); }
    void OnPointerExit() override { Note("exit"); }
    void OnPointerDown() override {
        Note("down");
        if (destroyOnDown) GetScene().Destroy(Object());
    }
    void OnPointerUp() override { Note("up"); }
    void OnPointerUpAsButton() override { Note("click"); }

  private:
    // Needs journal to be set first; AddTarget does so, and a receiver added by hand must do it
    // too.
    void Note(const char* what) { journal->push_back(Object().Name() + "." + what); }
};

// A 100 x 100 screen showing the square from -5 to 5 around the origin, looking down -z.
class PointerEventsTest : public ::testing::Test, protected test::PhysicsScene {
  protected:
    // The scene belongs to a base class, so it exists before pointer is built from it.
    PointerEventsTest() : pointer(scene) {
        scene.Provide<Input>(&input);
        scene.AddSystem(pointer);
        input.SetScreenSize({100, 100});
        SceneObject& eye = scene.CreateObject("camera");
        eye.GetTransform().SetPosition({0, 0, 10});
        // Matches the square screen, so 10 pixels are one world unit both across and down.
        eye.AddComponent<Camera>().SetAspect(1.0f);
    }
    PointerLog& AddTarget(const std::string& name, glm::vec3 at) {
        PointerLog& log = AddBox(name, at).Object().AddComponent<PointerLog>();
        log.journal = &journal;
        return log;
    }
    // One frame with the given input; returns what the receivers heard in it.
    Journal Frame(const std::function<void(Input&)>& act = {}) {
        journal.clear();
        // Starts the new input frame before act runs, so a press or release made there belongs to
        // the frame about to be run.
        input.BeginFrame();
        if (act) act(input);
        scene.Frame(1 / 60.f);
        return journal;
    }
    static std::function<void(Input&)> Move(glm::vec2 p) {
        // Captures p by value, because the returned function runs after this call has ended.
        return [p](Input& in) { in.MovePointer(p); };
    }
    static std::function<void(Input&)> Press(glm::vec2 p) {
        return [p](Input& in) { in.PressPrimary(p); };
    }
    static std::function<void(Input&)> Release(glm::vec2 p) {
        return [p](Input& in) { in.ReleasePrimary(p); };
    }

    Input input;
    PointerEvents pointer;
    Journal journal;
    const glm::vec2 onButton{50, 50};  // world (0, 0)
    // (90 - 50) / 10 = 4 units to the right of the centre.
    const glm::vec2 onOther{90, 50};   // world (4, 0)
    const glm::vec2 onNothing{10, 10};
};

TEST_F(PointerEventsTest, EnterPressReleaseAndExitReachTheObjectUnderThePointer) {
    AddTarget("button", {0, 0, 0});
    AddTarget("other", {4, 0, 0});
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(Frame(Move(onButton)), Journal{"button.enter"});
    // Staying over an object is not reported again.
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(Frame(Press(onButton)), Journal{"button.down"});
    // The press is remembered after its frame, which is how a later release finds its object.
    EXPECT_EQ(pointer.Pressed(), scene.Find("button"));
    EXPECT_EQ(Frame(Release(onButton)), (Journal{"button.up", "button.click"}));

    // Pressed here, released over another object: the release goes to where the press began.
    EXPECT_EQ(Frame(Press(onButton)), Journal{"button.down"});
    EXPECT_EQ(Frame(Move(onOther)), (Journal{"button.exit", "other.enter"}));
    // The pointer left the button, so the button hears the release but no click, and "other" hears
    // neither.
    EXPECT_EQ(Frame(Release(onOther)), Journal{"button.up"});

    // Pressed over nothing, released over the button: no release for anyone.
    EXPECT_EQ(Frame(Move(onNothing)), Journal{"other.exit"});
    EXPECT_EQ(Frame(Press(onNothing)), Journal{});
    EXPECT_EQ(Frame(Move(onButton)), Journal{"button.enter"});
    EXPECT_EQ(Frame(Release(onButton)), Journal{});

    // A lifted finger leaves.
    EXPECT_EQ(Frame([](Input& in) { in.ClearPointer(); }), Journal{"button.exit"});
    EXPECT_EQ(pointer.Hovered(), nullptr);
}

TEST_F(PointerEventsTest, ObjectsDestroyedOrDisabledHearNothingMore) {
    PointerLog& other = AddTarget("other", {4, 0, 0});
    other.destroyOnDown = true;
    PointerLog& button = AddTarget("button", {0, 0, 0});
    // A second receiver on the same object hears too, unless it is disabled.
    PointerLog& second = button.Object().AddComponent<PointerLog>();
    second.journal = &journal;

    EXPECT_EQ(Frame(Press(onOther)), (Journal{"other.enter", "other.down"}));
    // The pointer is still where "other" was, but the destroyed object gets neither a release nor
    // an exit.
    EXPECT_EQ(Frame(Release(onOther)), Journal{});
    EXPECT_EQ(pointer.Pressed(), nullptr);

    // Two entries, one from each receiver on the object; they share its name.
    EXPECT_EQ(Frame(Move(onButton)), (Journal{"button.enter", "button.enter"}));
    second.SetEnabled(false);
    EXPECT_EQ(Frame(Press(onButton)), Journal{"button.down"});
    // Destroyed between press and release, so the remembered press has nobody left to tell.
    scene.Destroy(button.Object());
    EXPECT_EQ(Frame(Release(onButton)), Journal{});
}

TEST_F(PointerEventsTest, TheLayerMaskAndTheNearestColliderDecide) {
    // Created first but further from the camera at z = 10: its near face is at -1.5, the front
    // one's at 0.5. Distance decides, not creation order.
    AddTarget("back", {0, 0, -2});
    PointerLog& front = AddTarget("front", {0, 0, 0});
    EXPECT_EQ(Frame(Move(onButton)), Journal{"front.enter"});
    front.Object().SetLayer(scene.LayerIndex("stack"));
    // All layers except "stack", so the ray passes through the front box.
    pointer.SetLayerMask(~Mask({"stack"}));
    // The pointer has not moved; the hovered object is worked out again in a frame without input.
    EXPECT_EQ(Frame(), (Journal{"front.exit", "back.enter"}));
    pointer.SetLayerMask(0);
    // With no layer left to hit, the hovered object still gets its exit.
    EXPECT_EQ(Frame(), Journal{"back.exit"});
}

}  // namespace
}  // namespace to

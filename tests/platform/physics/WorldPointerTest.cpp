// The pointer in the world: enter, press, release, click and exit reach the object a camera ray
// picks, by the event system's rules, unless an interface element covers it.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"
#include "platform/input/Input.h"
#include "platform/physics/ColliderPicker.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerReceiver.h"
#include "platform/ui/RectTransform.h"

namespace to {
namespace {

using Journal = std::vector<std::string>;

class PointerLog final : public Component, public PointerReceiver {
    TO_COMPONENT(PointerLog)
  public:
    Journal* journal = nullptr;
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
    void Note(const char* what) { journal->push_back(Object().Name() + "." + what); }
};

// Drags whatever it is dragged over; it only has to be there to take the drag.
struct DragSurface final : Component, DragHandler {
    TO_COMPONENT(DragSurface)
};

// A 100 x 100 screen showing the square from -5 to 5 around the origin, looking down -z.
class WorldPointer : public ::testing::Test, protected test::PhysicsScene {
  protected:
    WorldPointer() : picker(scene), events(scene) {
        scene.Provide<Input>(&input);
        events.SetWorldPicker(&picker);
        scene.AddSystem(events);
        input.SetScreenSize({100, 100});
        SceneObject& eye = scene.CreateObject("camera");
        eye.GetTransform().SetPosition({0, 0, 10});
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
        input.BeginFrame();
        if (act) act(input);
        scene.Frame(1 / 60.f);
        return journal;
    }
    static std::function<void(Input&)> Move(glm::vec2 p) {
        return [p](Input& in) { in.MovePointer(p); };
    }
    static std::function<void(Input&)> Press(glm::vec2 p) {
        return [p](Input& in) { in.PressPrimary(p); };
    }
    static std::function<void(Input&)> Release(glm::vec2 p) {
        return [p](Input& in) { in.ReleasePrimary(p); };
    }

    // An image over the whole screen, under a canvas.
    Image& Cover() {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& panel = scene.CreateObject("Panel", &canvas);
        auto& rect = panel.AddComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return panel.AddComponent<Image>();
    }

    Input input;
    ColliderPicker picker;
    EventSystem events;
    Journal journal;
    const glm::vec2 onButton{50, 50};  // world (0, 0)
    const glm::vec2 onOther{90, 50};   // world (4, 0)
    const glm::vec2 onNothing{10, 10};
};

TEST_F(WorldPointer, EnterPressReleaseAndExitReachTheObjectUnderThePointer) {
    AddTarget("button", {0, 0, 0});
    AddTarget("other", {4, 0, 0});
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(Frame(Move(onButton)), Journal{"button.enter"});
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(Frame(Press(onButton)), Journal{"button.down"});
    EXPECT_EQ(events.WorldPressed(), scene.Find("button"));
    EXPECT_EQ(Frame(Release(onButton)), (Journal{"button.up", "button.click"}));

    // Pressed here, released over another object: the release goes to where the press began.
    EXPECT_EQ(Frame(Press(onButton)), Journal{"button.down"});
    EXPECT_EQ(Frame(Move(onOther)), (Journal{"button.exit", "other.enter"}));
    EXPECT_EQ(Frame(Release(onOther)), Journal{"button.up"});

    // Pressed over nothing, released over the button: no release for anyone.
    EXPECT_EQ(Frame(Move(onNothing)), Journal{"other.exit"});
    EXPECT_EQ(Frame(Press(onNothing)), Journal{});
    EXPECT_EQ(Frame(Move(onButton)), Journal{"button.enter"});
    EXPECT_EQ(Frame(Release(onButton)), Journal{});

    // A lifted finger leaves.
    EXPECT_EQ(Frame([](Input& in) { in.ClearPointer(); }), Journal{"button.exit"});
    EXPECT_EQ(events.WorldHovered(), nullptr);
}

TEST_F(WorldPointer, ObjectsDestroyedOrDisabledHearNothingMore) {
    PointerLog& other = AddTarget("other", {4, 0, 0});
    other.destroyOnDown = true;
    PointerLog& button = AddTarget("button", {0, 0, 0});
    // A second receiver on the same object hears too, unless it is disabled.
    PointerLog& second = button.Object().AddComponent<PointerLog>();
    second.journal = &journal;

    EXPECT_EQ(Frame(Press(onOther)), (Journal{"other.enter", "other.down"}));
    EXPECT_EQ(Frame(Release(onOther)), Journal{});
    EXPECT_EQ(events.WorldPressed(), nullptr);

    EXPECT_EQ(Frame(Move(onButton)), (Journal{"button.enter", "button.enter"}));
    second.SetEnabled(false);
    EXPECT_EQ(Frame(Press(onButton)), Journal{"button.down"});
    scene.Destroy(button.Object());
    EXPECT_EQ(Frame(Release(onButton)), Journal{});
}

TEST_F(WorldPointer, TheLayerMaskAndTheNearestColliderDecide) {
    AddTarget("back", {0, 0, -2});
    PointerLog& front = AddTarget("front", {0, 0, 0});
    EXPECT_EQ(Frame(Move(onButton)), Journal{"front.enter"});
    front.Object().SetLayer(scene.LayerIndex("stack"));
    picker.SetLayerMask(~Mask({"stack"}));
    EXPECT_EQ(Frame(), (Journal{"front.exit", "back.enter"}));
    picker.SetLayerMask(0);
    EXPECT_EQ(Frame(), Journal{"back.exit"});
}

TEST_F(WorldPointer, AnInterfaceElementOverTheWorldTakesThePointerAndABackdropLetsItThrough) {
    AddTarget("button", {0, 0, 0});
    Image& cover = Cover();
    EXPECT_EQ(Frame(Press(onButton)), Journal{}) << "the panel took the press";
    EXPECT_EQ(events.PressTarget(), nullptr) << "the panel has no handler";
    EXPECT_EQ(Frame(Release(onButton)), Journal{});

    cover.backdrop = true;
    EXPECT_EQ(Frame(Press(onButton)), (Journal{"button.enter", "button.down"}));
    EXPECT_EQ(Frame(Release(onButton)), (Journal{"button.up", "button.click"}));

    // Released where the panel covers the button again: no click.
    EXPECT_EQ(Frame(Press(onButton)), Journal{"button.down"});
    cover.backdrop = false;
    EXPECT_EQ(Frame(Release(onButton)), (Journal{"button.exit", "button.up"}));
}

TEST_F(WorldPointer, APressThatBecameADragIsNoClick) {
    AddTarget("button", {0, 0, 0});
    Image& surface = Cover();
    surface.backdrop = true;
    surface.Object().AddComponent<DragSurface>();
    EXPECT_EQ(Frame(Press(onButton)), (Journal{"button.enter", "button.down"}));
    EXPECT_EQ(Frame(Move(onButton + glm::vec2(0, 30))), Journal{"button.exit"});
    EXPECT_TRUE(events.DragActive());
    EXPECT_EQ(Frame(Move(onButton)), Journal{"button.enter"});
    EXPECT_EQ(Frame(Release(onButton)), Journal{"button.up"}) << "back over it, but dragged";
}

}  // namespace
}  // namespace to

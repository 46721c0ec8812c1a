// The menu components from a scene file: registered under their names, their fields and
// references set, and the pages switching under a drag with the indicator fading along.
#include "menu/MenuComponents.h"

#include <gtest/gtest.h>

#include <string>

#include "data/RegistryFixture.h"
#include "menu/MenuDrag.h"
#include "menu/MenuPageSwitch.h"
#include "menu/PageIndicator.h"
#include "platform/app/PlatformComponents.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiComponents.h"
#include "round/MenuController.h"

namespace to {
namespace {

// The scene text sets up a menu canvas with a drag area, the pages that follow its drag and an
// indicator that follows the pages. The fixture registers the component types, and the test loads
// the text, checks that the references landed, then plays a finger swipe through Input and the
// event system. From there control runs from the drag to the page switch, whose movement fades the
// indicator.
constexpr const char* kMenuScene = R"({
  "tags": ["MenuController"],
  "objects": [
    {"name": "Menu", "tag": "MenuController", "components": {"Canvas": {}, "MenuController": {}},
     "children": [
       {"name": "DragArea", "components": {
          "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "Image": {}, "MenuDrag": {}}},
       {"name": "Pages", "components": {
          "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "MenuPageSwitch": {"drag": "@/Menu/DragArea#MenuDrag"}}},
       {"name": "Indicator", "components": {
          "RectTransform": {"sizeDelta": [80, 20]}, "Image": {"raycastTarget": false},
          "PageIndicator": {"originPosition": 0, "positionFollower": "@/Menu/Pages"}}}
     ]}
  ]
})";

class MenuComponentsTest : public RegistryFixture {
  protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        scene.Provide<Input>(&input);
        scene.Provide<EventSystem>(&events);
        scene.AddSystem(events);
        // The loader creates components by name, so all the names in the scene text have to be
        // registered before it is loaded.
        RegisterPlatformComponents(registry);
        RegisterUiComponents(registry);
        registry.Register<MenuController>();
        RegisterMenuComponents(registry);
    }
    void TearDown() override {
        // The event system is declared after the scene and so is destroyed first; taking it out
        // here keeps the scene from holding a system that is gone.
        scene.RemoveSystem(events);
        RegistryFixture::TearDown();
    }
    void Frame() {
        input.BeginFrame();
        scene.Frame(1.0f / 60.0f);
    }

    Input input;
    ComponentRegistry registry;
    Scene scene;
    // Built from the scene, so it has to stay below it in the declaration order.
    EventSystem events{scene};
};

TEST_F(MenuComponentsTest, SceneFileWiresTheMenuPages) {
    for (const char* name : {"MenuDrag", "MenuPageSwitch", "PageIndicator"})
        EXPECT_TRUE(registry.Find(name)) << name;

    std::string error;
    auto asset = SceneLoader(registry).LoadText(kMenuScene, "menu.json", &error);
    ASSERT_TRUE(asset) << error;
    scene.SetSource(asset);
    ASSERT_TRUE(scene.Load(&error)) << error;
    auto& pages = *scene.Find("Pages")->GetComponent<MenuPageSwitch>();
    auto& indicator = *scene.Find("Indicator")->GetComponent<PageIndicator>();
    // A path with a # part leads to a component on the object; the plain path of the indicator's
    // follower leads to the object itself.
    EXPECT_EQ(pages.drag.Get(), scene.Find("DragArea")->GetComponent<MenuDrag>());
    EXPECT_EQ(indicator.positionFollower.Get(), scene.Find("Pages"));
    Frame();
    // The scene text does not set mc, so the page switch must have found the controller by itself
    // by the end of the first frame.
    EXPECT_EQ(pages.mc.Get(), scene.Find("Menu")->GetComponent<MenuController>());

    // A finger drawn a third of the screen to the left, then lifted.
    input.BeginFrame();
    input.PressPrimary({700.0f, 900.0f});
    scene.Frame(1.0f / 60.0f);
    // The first move, 700 to 670, starts the drag and picks the axis. The six after it cover 360
    // px, a third of a screen 1080 wide, and the 5 px of drift in y leaves the drag horizontal.
    for (float x = 670.0f; x >= 310.0f; x -= 60.0f) {
        input.BeginFrame();
        input.MovePointer({x, 905.0f});
        scene.Frame(1.0f / 60.0f);
    }
    input.BeginFrame();
    input.ReleasePrimary({310.0f, 905.0f});
    scene.Frame(1.0f / 60.0f);
    // The page changes in the frame of the release, before the slide towards it has finished.
    EXPECT_EQ(pages.Page(), MenuPageSwitch::Pages::OPTIONS);

    const Image& image = *scene.Find("Indicator")->GetComponent<Image>();
    // Two seconds let the slide settle one screen width to the left, at -1080, far from the
    // indicator's originPosition of 0.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(pages.GetTransform().LocalPosition().x, -1080.0f, 0.5f);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f) << "a page away from rest the indicator is gone";
}

}  // namespace
}  // namespace to

// The game scene's controls: every one is big enough for a finger, the page hints turn the
// page, and the sound switches show their state in their icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/SettingsKeys.h"
#include "menu/MenuPageSwitch.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace to {
namespace {

// 48 dp: on the 1080 x 1920 canvas a dp is 3 canvas units (a 360 dp wide phone).
constexpr float kMinimumTarget = 48.0f * 3.0f;

class InterfaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.Load(&error)) << error;
        world.StepSeconds(0.5f);
    }
    Scene& S() { return world.GetScene(); }
    MenuPageSwitch& Pages() { return *S().FindComponent<MenuPageSwitch>(); }
    SceneObject& At(const char* path) {
        SceneObject* o = S().FindPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Clicks the centre of the control at `path`, as a finger would.
    void Tap(const char* path) {
        const UiRect r = At(path).GetComponent<RectTransform>()->ScreenRect();
        world.ClickAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }
    void Settle() { world.StepSeconds(0.8f); }

    TestWorld world;
};

TEST_F(InterfaceTest, EveryControlIsAtLeast48DpInBothDirections) {
    // Inactive ones too: the continue offer, the store panel and whatever a page builds later.
    std::vector<Button*> buttons;
    S().FindComponents(buttons, true);
    ASSERT_GE(buttons.size(), 10u);
    std::printf("tap targets on the 1080 x 1920 canvas (minimum %.0f units, 48 dp):\n",
                kMinimumTarget);
    for (const Button* b : buttons) {
        const RectTransform* rect = b->Object().GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr) << b->Object().Name();
        // Canvas units: the canvas itself is scaled into the world in front of the camera.
        const Canvas* canvas = Canvas::Of(b->Object());
        ASSERT_NE(canvas, nullptr) << b->Object().Name();
        const glm::vec3 scale =
            b->GetTransform().LossyScale() / canvas->GetTransform().LossyScale();
        const float w = rect->Rect().width * std::abs(scale.x);
        const float h = rect->Rect().height * std::abs(scale.y);
        const std::string name = b->Object().Parent()->Name() + "/" + b->Object().Name();
        std::printf("  %-28s %5.0f x %-5.0f (%s)\n", name.c_str(), w, h, b->message.c_str());
        EXPECT_GE(std::min(w, h), kMinimumTarget) << name << " sends " << b->message;
    }
    // The video's close control is drawn by the device, not the scene.
    const SimulatedAdNetwork::PixelBox close = SimulatedAdNetwork::CloseControl(TestWorld::kScreen);
    const glm::vec2 size = close.max - close.min;
    std::printf("  %-28s %5.0f x %-5.0f\n", "video close control", size.x, size.y);
    EXPECT_GE(std::min(size.x, size.y), kMinimumTarget);
}

TEST_F(InterfaceTest, PageHintsTurnThePageBothWaysAndBack) {
    const struct {
        const char* hint;
        MenuPageSwitch::Pages after;
    } steps[] = {
        {"MainCamera/MenuCanvas/Menu/DragArea/Pages/Main/MenuButtons/OptionsHint",
         MenuPageSwitch::Pages::OPTIONS},
        {"MainCamera/MenuCanvas/Menu/DragArea/Pages/Options/BackHint", MenuPageSwitch::Pages::MAIN},
        {"MainCamera/MenuCanvas/Menu/DragArea/Pages/Main/MenuButtons/CharactersHint",
         MenuPageSwitch::Pages::CHARACTER},
        {"MainCamera/MenuCanvas/Menu/DragArea/Pages/Character/BackHint",
         MenuPageSwitch::Pages::MAIN},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.hint);
        Tap(s.hint);
        EXPECT_EQ(Pages().Page(), s.after);
        Settle();  // the page slides in under the finger's next tap
    }
    // During a round the hints are gone and the pages stay put, whatever is sent.
    ASSERT_TRUE(world.Click("StartGame"));
    world.Step(5);
    At("MainCamera/MenuCanvas/Menu/DragArea/Pages").SendMessage("MoveLeft");
    EXPECT_EQ(Pages().Page(), MenuPageSwitch::Pages::MAIN);
}

TEST_F(InterfaceTest, SwitchIconsAreCrossedOutWhileOff) {
    Tap("MainCamera/MenuCanvas/Menu/DragArea/Pages/Main/MenuButtons/OptionsHint");
    Settle();
    const struct {
        const char* button;
        const char* on;
    } switches[] = {{"MusicButton", "Textures/ui_music"},
                    {"SoundButton", "Textures/ui_sound"},
                    {"VibrationButton", "Textures/ui_vibration"}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.button);
        const std::string path =
            std::string("MainCamera/MenuCanvas/Menu/DragArea/Pages/Options/") + s.button;
        const Image& icon = *At((path + "/Icon").c_str()).GetComponent<Image>();
        EXPECT_EQ(icon.texture, s.on);
        Tap(path.c_str());
        world.Step();
        EXPECT_EQ(icon.texture, std::string(s.on) + "_off");
        Tap(path.c_str());
        world.Step();
        EXPECT_EQ(icon.texture, s.on);
    }
}

TEST(SwitchIconSceneTest, AStoredOffShowsTheOffIconFromTheFirstFrame) {
    TestWorld world;
    world.store.SetInt(SettingsKeys::MusicEnabled, 0);
    std::string error;
    ASSERT_TRUE(world.Load(&error)) << error;
    world.Step();
    const Image& music = *world.GetScene()
                              .FindPath(
                                  "MainCamera/MenuCanvas/Menu/DragArea/Pages/Options/"
                                  "MusicButton/Icon")
                              ->GetComponent<Image>();
    EXPECT_EQ(music.texture, "Textures/ui_music_off");
}

}  // namespace
}  // namespace to

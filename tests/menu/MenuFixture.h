// A menu canvas with its menu controller, the page container and the drag area, driven through
// the real event system by an input state that presses, moves and releases like a finger.
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "data/RegistryFixture.h"
#include "menu/MenuDrag.h"
#include "menu/MenuPageSwitch.h"
#include "menu/PageIndicator.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "round/MenuController.h"

namespace to {

class MenuFixture : public RegistryFixture {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr float kWidth = 1080.0f;  // screen pixels and canvas units alike
    static constexpr float kHeight = 1920.0f;
    // Where drags start, and the first movement that only picks the axis.
    static constexpr glm::vec2 kCentre{540.0f, 960.0f};
    static constexpr float kFirstMove = 40.0f;

    void SetUp() override {
        RegistryFixture::SetUp();
        input.SetScreenSize({1080, 1920});
        scene.Provide<Input>(&input);
        scene.Provide<EventSystem>(&events);
        scene.AddSystem(events);
        menu = &scene.CreateObject("Menu");
        menu->SetTag("MenuController");
        menu->AddComponent<Canvas>();
        controller = &menu->AddComponent<MenuController>();
    }
    void TearDown() override {
        scene.RemoveSystem(events);
        RegistryFixture::TearDown();
    }

    // A full-screen element under the menu canvas.
    SceneObject& FullScreen(const char* name) {
        SceneObject& o = scene.CreateObject(name, menu);
        auto& rect = o.AddComponent<RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        return o;
    }
    // The drag area and, beside it, the page container that follows it.
    void BuildPages() {
        SceneObject& area = FullScreen("DragArea");
        area.AddComponent<Image>();
        drag = &area.AddComponent<MenuDrag>();
        SceneObject& container = FullScreen("Pages");
        pages = &container.AddComponent<MenuPageSwitch>();
        pages->drag = Ref<MenuDrag>(drag);
    }
    Transform& Container() { return pages->Object().GetTransform(); }

    void Frame() {
        input.BeginFrame();
        scene.Frame(kDt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Puts the finger down at the centre and moves it by `kFirstMove` pixels along `travel`,
    // which begins the drag and decides its axis; then moves it `travel` further in `steps`
    // frames and holds it there.
    void DragBy(glm::vec2 travel, int steps = 4) {
        input.BeginFrame();
        input.PressPrimary(kCentre);
        scene.Frame(kDt);
        const glm::vec2 first = kCentre + glm::normalize(travel) * kFirstMove;
        input.BeginFrame();
        input.MovePointer(first);
        scene.Frame(kDt);
        for (int i = 1; i <= steps; ++i) {
            input.BeginFrame();
            input.MovePointer(first + travel * (static_cast<float>(i) / static_cast<float>(steps)));
            scene.Frame(kDt);
        }
    }
    void Release() {
        input.BeginFrame();
        input.ReleasePrimary(input.PointerPosition());
        scene.Frame(kDt);
    }

    Input input;
    Scene scene;
    EventSystem events{scene};
    SceneObject* menu = nullptr;  // the canvas, carrying the menu controller
    MenuController* controller = nullptr;
    MenuDrag* drag = nullptr;
    MenuPageSwitch* pages = nullptr;
};

}  // namespace to

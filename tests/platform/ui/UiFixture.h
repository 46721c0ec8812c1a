// A scene with a canvas, an input state and an event system, and helpers that build elements
// and press the pointer the way a player would.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace to::test {

// Writes every pointer and drag event it gets into a shared log as "name:event", drags with the
// event's delta ("name:drag(20,3)").
class EventLog final : public Component, public PointerHandler, public DragHandler {
    TO_COMPONENT(EventLog)
  public:
    EventLog(std::vector<std::string>& logIn, bool dragsIn) : log(&logIn), drags(dragsIn) {}
    void OnPointerDown(const PointerEventData&) override { Add("down"); }
    void OnPointerUp(const PointerEventData&) override { Add("up"); }
    void OnPointerClick(const PointerEventData&) override { Add("click"); }
    void OnPointerEnter(const PointerEventData&) override { Add("enter"); }
    void OnPointerExit(const PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(const PointerEventData& e) override { AddMove("begin", e); }
    void OnDrag(const PointerEventData& e) override { AddMove("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { AddMove("end", e); }

  private:
    void Add(const char* what) { log->push_back(Object().Name() + ":" + what); }
    void AddMove(const char* what, const PointerEventData& e) {
        if (!drags) return;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%s(%g,%g)", what, e.delta.x, e.delta.y);
        log->push_back(Object().Name() + ":" + buffer);
    }
    std::vector<std::string>* log;
    bool drags;
};

struct Layout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 sizeDelta{100.0f};
};

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        input.SetScreenSize({1080, 1920});
        scene.Provide<Input>(&input);
        scene.Provide<EventSystem>(&events);
        scene.AddSystem(events);
        canvasObject = &scene.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }

    RectTransform& Element(const std::string& name, SceneObject* parent, const Layout& l,
                           bool image = true) {
        SceneObject& o = scene.CreateObject(name, parent ? parent : canvasObject);
        auto& r = o.AddComponent<RectTransform>();
        r.SetAnchors(l.anchorMin, l.anchorMax);
        r.SetPivot(l.pivot);
        r.SetSizeDelta(l.sizeDelta);
        r.SetAnchoredPosition(l.position);
        if (image) o.AddComponent<Image>();
        return r;
    }
    // An element of `size` whose bottom-left corner sits at `at` in canvas units.
    RectTransform& Box(const std::string& name, glm::vec2 at, glm::vec2 size,
                       SceneObject* parent = nullptr) {
        return Element(name, parent, {{0, 0}, {0, 0}, {0, 0}, at, size});
    }
    EventLog& Listen(RectTransform& r, bool drags = false) {
        return r.Object().AddComponent<EventLog>(log, drags);
    }

    // One frame each; positions in pixels.
    void Press(glm::vec2 p) {
        Step([&] { input.PressPrimary(p); });
    }
    void Move(glm::vec2 p) {
        Step([&] { input.MovePointer(p); });
    }
    void Release(glm::vec2 p) {
        Step([&] { input.ReleasePrimary(p); });
    }
    void Idle() {
        Step([] {});
    }
    template <class F>
    void Step(F f) {
        input.BeginFrame();
        f();
        scene.Frame(1.0f / 60.0f);
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    std::vector<std::string> log;  // outlives the scene whose components write to it
    Scene scene;
    Input input;
    EventSystem events{scene};
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace to::test

// Whatever the engine calls that is not its own may throw: the throw is one error line naming
// the handler and the object it ran on, and the next frame runs as if nothing happened.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "data/LogCapture.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/app/AppDelegate.h"
#include "platform/app/SceneHost.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerReceiver.h"
#include "platform/ui/RectTransform.h"

namespace to {
namespace {

// Throws the first time it is called, as a handler with a fault in it would.
struct Fault {
    bool thrown = false;
    void operator()() {
        // Later calls return quietly, so a handler that is still attached does not throw again
        // until the table loop re-arms it with a fresh Fault.
        if (thrown) return;
        thrown = true;
        throw std::runtime_error("boom");
    }
};

class Hook final : public Component, public PointerReceiver {
    TO_COMPONENT(Hook)
  public:
    // Either may stay empty: calling an empty std::function throws bad_function_call, so the
    // overrides below test them first.
    std::function<void()> frame, down;
    int frames = 0;
    // Kept on the component because the routine resumes in a later frame and must outlive the
    // lambda that made it.
    Routine routine;
    void OnFrame() override {
        ++frames;
        if (frame) frame();
    }
    void OnPointerDown() override {
        if (down) down();
    }
    void OnPointerEnter() override {}
    void OnPointerExit() override {}
    void OnPointerUp() override {}
    void OnPointerUpAsButton() override {}
};

class Faulty final : public SceneSystem {
  public:
    // Dereferenced unchecked in AfterPhysics, so it must be set before the system is added to a
    // scene.
    Fault* fault = nullptr;
    const char* SystemName() const override { return "Faulty"; }
    void AfterPhysics() override { (*fault)(); }
};

struct FaultyGame final : AppDelegate {
    // Null leaves the hook harmless, which the fixture's own first frame relies on.
    Fault* fault = nullptr;
    std::string DefaultScene() const override { return {}; }
    void BeforeFrame(Scene&) override {
        if (fault) (*fault)();
    }
};

// The coroutine keeps a reference, so the Fault must outlive it. The wait comes first so that the
// throw happens on a resume and not while the routine is being started.
Routine FailsAfterAFrame(Fault& fault) {
    co_await NextFrame{};
    fault();
}

// A 1080 x 1920 screen: a camera looking at a crate in the middle, a button in a corner.
class Boundaries : public ::testing::Test {
  public:
    // Lent() hands out the addresses of input and ads, and the host also gets the game's. All
    // three are declared before host, so they are built before it and destroyed after it.
    Boundaries() : host(Lent(), &game) {
        input.SetScreenSize({1080, 1920});
        ads.SetInitialized(true);
        ads.SetReady(true);
        Scene& scene = host.GetScene();
        SceneObject& eye = scene.CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 0, 10});
        eye.AddComponent<Camera>().SetAspect(1080.0f / 1920.0f);
        SceneObject& crate = scene.CreateObject("Crate");
        crate.AddComponent<BoxCollider>();
        crateHook = &crate.AddComponent<Hook>();
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& play = scene.CreateObject("Play", &canvas);
        playRect = &play.AddComponent<RectTransform>();
        // Anchors and pivot at (0, 0) pin the button to a corner, clear of the screen's middle
        // where the crate is tapped.
        playRect->SetAnchors({0, 0}, {0, 0});
        playRect->SetPivot({0, 0});
        playRect->SetSizeDelta({200, 200});
        play.AddComponent<Image>();
        button = &play.AddComponent<Button>();
        target = &scene.CreateObject("Target").AddComponent<Hook>();
        ticker = &scene.CreateObject("Ticker").AddComponent<Hook>();
        Step();
    }
    Services Lent() {
        Services lent;
        lent.input = &input;
        lent.ads = &ads;
        return lent;
    }
    void Step() {
        input.BeginFrame();
        host.Frame(1.0f / 60.0f);
    }
    // Pressed in one frame, released there in the next.
    void Tap(glm::vec2 at) {
        // The press is recorded between BeginFrame and Frame so that this frame sees it. The
        // release needs a frame of its own to make a click.
        input.BeginFrame();
        input.PressPrimary(at);
        host.Frame(1.0f / 60.0f);
        input.BeginFrame();
        input.ReleasePrimary(at);
        host.Frame(1.0f / 60.0f);
    }
    glm::vec2 OnButton() const {
        // Read from the layout and not written as numbers, so the tap still hits if the canvas
        // scales the button.
        const UiRect r = playRect->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }

    Input input;
    ScriptedAdService ads;
    Fault fault;
    FaultyGame game;
    SceneHost host;
    Hook* crateHook = nullptr;
    RectTransform* playRect = nullptr;
    Button* button = nullptr;
    Hook* target = nullptr;
    Hook* ticker = nullptr;
};

TEST_F(Boundaries, AThrowIsOneLineNamingTheHandlerAndItsObjectAndTheNextFrameRuns) {
    struct Case {
        const char* where;
        std::function<void(Boundaries&)> provoke;
        const char* line;
    };
    // Declared outside the table because a case captures it by reference. The scene outlives this
    // local, so that case must remove the system again before the test ends.
    Faulty faulty;
    const Case cases[] = {
        {"a component's hook",
         [](Boundaries& b) {
             b.ticker->frame = [&] { b.fault(); };
             b.Step();
         },
         "Hook.OnFrame on \"Ticker\" failed: boom"},
        {"a click's handler",
         [](Boundaries& b) {
             b.button->onClick.Add([&] { b.fault(); });
             b.Tap(b.OnButton());
         },
         "Button.OnPointerClick on \"Play\" failed: boom"},
        {"a message a click sends",
         [](Boundaries& b) {
             b.button->message = "Go";
             b.button->target = Ref<SceneObject>(b.target->Object());
             b.target->On("Go", [&] { b.fault(); });
             b.Tap(b.OnButton());
         },
         "Hook.Go on \"Target\" failed: boom"},
        {"a collider's pointer notification",
         [](Boundaries& b) {
             b.crateHook->down = [&] { b.fault(); };
             // Half of 1080 by 1920, the point where the camera sees the crate.
             b.Tap({540, 960});
         },
         "Hook.OnPointerDown on \"Crate\" failed: boom"},
        {"a system's step",
         [&faulty](Boundaries& b) {
             faulty.fault = &b.fault;
             b.host.GetScene().AddSystem(faulty);
             b.Step();
             b.host.GetScene().RemoveSystem(faulty);
         },
         "Faulty.AfterPhysics failed: boom"},
        {"an ad's answer",
         [](Boundaries& b) {
             // With the answer set beforehand the test needs no Answer call, and the callback has
             // run by the end of the step. The expected line names the placement, since no scene
             // object is involved.
             b.ads.AnswerEveryShowWith(VideoAdService::ShowResult::Finished);
             b.ads.Show("video", {[&](VideoAdService::ShowResult) { b.fault(); }});
             b.Step();
         },
         "AdResult.finished on \"video\" failed: boom"},
        {"the game's hook",
         [](Boundaries& b) {
             b.game.fault = &b.fault;
             b.Step();
             // Left set, this hook would throw again in the routine's case as soon as the loop
             // re-arms the fault, and the wrong line would be logged.
             b.game.fault = nullptr;
         },
         "AppDelegate.BeforeFrame failed: boom"},
        {"a timed routine",
         [](Boundaries& b) {
             b.ticker->routine = FailsAfterAFrame(b.fault);
             b.ticker->StartRoutine(b.ticker->routine);
             b.Step();
         },
         "Routine.resume failed: boom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Re-armed for each case, since the previous one used up its single throw.
        fault = {};
        LogCapture log(LogLevel::Error);
        c.provoke(*this);
        EXPECT_TRUE(fault.thrown);
        // The whole list is compared, so a second error line for the same throw fails as well as a
        // wrong text.
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
        // Read after the provocation because that may run one frame, as Step does, or two, as Tap
        // does.
        const int before = ticker->frames;
        EXPECT_NO_THROW(Step());
        EXPECT_EQ(ticker->frames, before + 1) << "the next frame runs";
        // Handlers are detached between cases because the next one re-arms the shared fault. A
        // leftover ticker hook, for example, would throw in the click case's first frame, before
        // the button is released.
        ticker->frame = nullptr;
        crateHook->down = nullptr;
        button->onClick.Clear();
        // The button's target and the "Go" handler stay in place, but without the message a click
        // no longer names that handler.
        button->message.clear();
    }
}

}  // namespace
}  // namespace to

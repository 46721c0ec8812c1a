// The window backend tells the game when it loses the player's attention: focus, minimising and
// the background all read as a loss of focus, and coming back as focus regained. A window that
// only lost focus is still seen, so it still gets the frame that answers the loss.
#include "platform/app/WindowBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/PngImage.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

// Fields not set here stay zero, the window's id among them.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Going to the background and back are event types of their own in SDL, not kinds of window event,
// so they need a separate builder.
SDL_Event AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

struct AwayCase {
    const char* name;
    SDL_Event leave;
    SDL_Event back;
};

TEST(WindowBackend, EveryWayOfLeavingIsALossOfFocusAndComingBackRegainsIt) {
    // Set before the window is created, because SDL picks its driver when video starts. The final
    // 0 keeps a driver the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const char* assets = std::getenv("TALLORDER_ASSETS");
    std::string error;
    auto backend =
        WindowBackend::Create({90, 160}, false, false, assets ? assets : "assets", "test", &error);
    if (!backend) GTEST_SKIP() << "no window here: " << error;

    const AwayCase cases[] = {
        {"focus", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
         WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
        {"minimise", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)},
        {"background", AppEvent(SDL_APP_DIDENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)},
    };
    Input input;
    // Handles whatever creating the window queued, so that those events do not mix with the first
    // case's.
    backend->PollEvents(input);
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a focused window, so it depends on the one before having come back
        // properly.
        ASSERT_TRUE(input.Focused());
        // A new frame drops the previous frame's FocusLost; without it the flag checked after
        // coming back could be left over from the leaving.
        input.BeginFrame();
        // SDL_PushEvent takes a pointer to a non-const event, so the const case is copied first.
        SDL_Event leave = c.leave;
        SDL_PushEvent(&leave);
        backend->PollEvents(input);
        EXPECT_TRUE(backend->Paused());
        EXPECT_FALSE(input.Focused());
        EXPECT_TRUE(input.FocusLost());

        input.BeginFrame();
        SDL_Event back = c.back;
        SDL_PushEvent(&back);
        backend->PollEvents(input);
        EXPECT_FALSE(backend->Paused());
        EXPECT_TRUE(input.Focused());
        EXPECT_FALSE(input.FocusLost());
    }

    // Away and back within one poll: the loss still reaches this frame.
    input.BeginFrame();
    SDL_Event leave = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_Event back = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_PushEvent(&leave);
    SDL_PushEvent(&back);
    backend->PollEvents(input);
    // Focused is the state after the last event, while FocusLost remembers that a loss happened
    // during the frame. A loss followed by a gain therefore leaves both true.
    EXPECT_TRUE(input.Focused());
    EXPECT_TRUE(input.FocusLost());
}

TEST(WindowBackend, AnUnfocusedWindowIsStillDrawnAHiddenOneIsNot) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const char* assets = std::getenv("TALLORDER_ASSETS");
    std::string error;
    auto backend =
        WindowBackend::Create({90, 160}, false, true, assets ? assets : "assets", "test", &error);
    if (!backend) GTEST_SKIP() << "no window here: " << error;
    Input input;
    MaterialLibrary materials;
    Scene scene;
    scene.Provide<Input>(&input);
    scene.Provide<MaterialLibrary>(&materials);
    SceneObject& eye = scene.CreateObject("Main Camera");
    eye.GetTransform().SetLocalPosition({0, 0, 10});
    Camera& camera = eye.AddComponent<Camera>();
    backend->Prepare(scene);
    const std::string shot = ::testing::TempDir() + "window_backend_shot.png";
    // The colour the window shows after a frame drawn with `clear`.
    const auto drawn = [&](Color clear) {
        // Nothing but the clear colour fills the view, so any pixel tells which frame the window
        // last showed.
        camera.clearColor = clear;
        backend->Render(scene, nullptr, nullptr);
        PngImage image;
        EXPECT_TRUE(backend->Screenshot(shot, &error) && PngImage::Load(shot, image, &error))
            << error;
        // Byte offset of the middle pixel at four bytes each: for a 90 by 160 image, (80 * 90 +
        // 45) * 4 = 28980.
        const size_t middle =
            (static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4;
        // An image too short to hold that pixel gives -1 in each channel, which equals no real
        // colour and so fails the comparison.
        return image.rgba.size() > middle + 2
                   ? glm::ivec3(image.rgba[middle], image.rgba[middle + 1], image.rgba[middle + 2])
                   : glm::ivec3(-1);
    };
    backend->PollEvents(input);
    EXPECT_EQ(drawn({1, 0, 0, 1}), glm::ivec3(255, 0, 0));

    SDL_Event leave = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_PushEvent(&leave);
    backend->PollEvents(input);
    ASSERT_TRUE(backend->Paused());
    // Paused alone does not stop drawing: the window has lost focus but is still visible, so green
    // replaces red.
    EXPECT_EQ(drawn({0, 1, 0, 1}), glm::ivec3(0, 255, 0)) << "the frame that paused is shown";

    SDL_Event hide = WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    SDL_PushEvent(&hide);
    backend->PollEvents(input);
    // The clear colour asked for is blue, so finding the earlier green shows that Render left the
    // window's last picture alone.
    EXPECT_EQ(drawn({0, 0, 1, 1}), glm::ivec3(0, 255, 0)) << "nothing is drawn for a hidden window";
}

}  // namespace
}  // namespace to

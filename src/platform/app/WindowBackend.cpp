#include "platform/app/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Renderer.h"

namespace to {

glm::ivec2 WindowBackend::DefaultWindowSize(glm::ivec2 usable, float fraction) {
    if (usable.x <= 0 || usable.y <= 0) return {540, 960};
    int h = static_cast<int>(static_cast<float>(usable.y) * fraction);
    int w = h * 9 / 16;
    if (w > usable.x * 95 / 100) {
        w = usable.x * 95 / 100;
        h = w * 16 / 9;
    }
    return {std::max(w, 90), std::max(h, 160)};
}

std::unique_ptr<WindowBackend> WindowBackend::Create(glm::ivec2 windowed, bool fullscreen,
                                                     bool screenshot, const std::string& assetRoot,
                                                     const std::string& title, std::string* error) {
    // Touches come as finger events only, and the phone's back button reaches us as a key.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    auto b = std::make_unique<WindowBackend>(Made{});
    // Controllers (they only rumble) are looked for after the first frame is shown.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    b->ownsEvents = true;
    GlWindowOptions options;
    options.title = title;
    options.fullscreen = fullscreen;
#ifdef __EMSCRIPTEN__
    // The page's style sizes the canvas to the whole page; the window follows it.
    options.resizable = true;
#endif
    if (windowed.x > 0 && windowed.y > 0) {
        options.size = windowed;
    } else {
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
        options.size = DefaultWindowSize({usable.w, usable.h});
    }
    b->window = GlWindow::Create(options, error);
    if (!b->window) return nullptr;
    b->renderer = std::make_unique<Renderer>(assetRoot);
    std::string reason;
    if (!b->renderer->Init(&reason)) {
        if (error) *error = "cannot set up the renderer: " + reason;
        return nullptr;
    }
    b->renderer->KeepFrames(screenshot);
    // A kept frame is drawn offscreen, and that framebuffer keeps its picture wherever it is.
    b->keepsPicture = screenshot || b->window->KeepsPicture();
    b->sdlInput.SetWindowSize(b->window->WindowSize(), b->window->DrawableSize());
    b->sdlInput.SetViewport(b->View());
    const char* driver = SDL_GetCurrentVideoDriver();
#ifdef __EMSCRIPTEN__
    // The browser calls each frame at the display's pace.
    b->displayPaced = driver != nullptr;
#else
    b->displayPaced =
        SDL_GL_GetSwapInterval() != 0 && !(driver && std::string(driver) == "offscreen");
#endif
    b->lastFrame = std::chrono::steady_clock::now();
    return b;
}

WindowBackend::WindowBackend(Made) {}

WindowBackend::~WindowBackend() {
    // The renderer's GL objects go before the context that holds them.
    renderer.reset();
    window.reset();
    // Video stays up until the process ends (see GlWindow).
    if (controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (ownsEvents) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void WindowBackend::SetPaused(bool& flag, bool on) {
    const bool was = Paused();
    flag = on;
    // Back from a pause: the time spent away is not a frame.
    if (was && !Paused()) lastFrame = std::chrono::steady_clock::now();
}

bool WindowBackend::PollEvents(Input& input) {
    bool running = true;
    SDL_Event e;
    sdlInput.BeginPoll(SDL_GetTicks());
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                running = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                SetPaused(background, true);
                break;
            case SDL_APP_WILLENTERFOREGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(background, false);
                redrawAll = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        SetPaused(minimised, true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        SetPaused(minimised, false);
                        redrawAll = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        redrawAll = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        SetPaused(unfocused, true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        SetPaused(unfocused, false);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        running = false;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        redrawAll = true;
                        sdlInput.SetWindowSize(window->WindowSize(), window->DrawableSize());
                        sdlInput.SetViewport(View());
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
        sdlInput.Handle(e, input);
        // Per event, so that focus lost and regained within one poll still reaches the game.
        input.SetFocused(!Paused());
    }
    input.SetScreenSize(View().Size());
    return running;
}

void WindowBackend::WaitForEvents() {
#ifndef __EMSCRIPTEN__
    // A page must not wait: the browser calls again when it has something.
    SDL_WaitEventTimeout(nullptr, 250);
#endif
}

float WindowBackend::FrameDelta() {
    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto now = std::chrono::steady_clock::now();
    if (firstFrame) {
        // No frame before it to keep pace with: the first is shown as soon as it is drawn, and
        // moves the scene by one frame of a display's pace.
        firstFrame = false;
        lastFrame = now - kFrame;
    }
#ifdef __EMSCRIPTEN__
    const bool paced = displayPaced;  // the browser calls at its pace, drawn or not
#else
    // A frame left unpresented had no swap to wait for the display in.
    const bool paced = displayPaced && presented;
#endif
    if (!paced) {
        // Frames that no display paces would run as fast as the processor allows; hold them
        // to 60 a second, as a display would.
        if (now - lastFrame < kFrame) {
            std::this_thread::sleep_for(kFrame - (now - lastFrame));
            now = std::chrono::steady_clock::now();
        }
    }
    const float dt = std::chrono::duration<float>(now - lastFrame).count();
    lastFrame = now;
    return std::max(dt, 0.0f);
}

ViewportBox WindowBackend::View() const {
    return ViewportBox::Column(window->DrawableSize());
}

glm::ivec2 WindowBackend::DrawableSize() const {
    return View().Size();
}

void WindowBackend::Prepare(Scene& scene) {
    renderer->Prepare(scene, window->DrawableSize());
}

void WindowBackend::Render(Scene& scene, void (*overlay)(OverlayPainter&, void*), void* user) {
    // A window that only lost focus is still seen: the frame that answered the loss (a game
    // showing that it has paused) must reach it before the loop waits.
    if (minimised || background) return;
    const ViewportBox view = View();
    if (view.Size().x <= 0 || view.Size().y <= 0) return;
    // A frame that would draw what the window shows already is neither drawn nor presented;
    // the loop keeps its pace all the same. One that changes a part redraws that part alone
    // where the window keeps the rest. Finding out costs a walk of the scene, which a frame
    // after one that changed everything (play, where the camera moves) is spared: it most
    // likely changes everything too.
    const glm::ivec4 whole{0, 0, view.Window().x, view.Window().y};
    glm::ivec4 changed = whole;
    if (!redrawAll && planNext) changed = renderer->Changed(scene, view, overlay, user);
    presented = !DrawList::Empty(changed);
    if (!presented) return;
    const bool part = keepsPicture && changed != whole;
    renderer->Render(scene, view, overlay, user, part ? &changed : nullptr);
    renderer->Present();
    window->Swap();
    redrawAll = false;
    planNext = renderer->LastChange() != whole;
    // Looking for controllers takes a few milliseconds the first frame need not wait for; those
    // already plugged in arrive as added devices all the same. Without them the game still runs.
    if (!controllersStarted) {
        controllersStarted = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            LogWarning("no controllers: %s", SDL_GetError());
    }
}

bool WindowBackend::Screenshot(const std::string& path, std::string* error) {
    return renderer->WriteScreenshot(path, error);
}

void WindowBackend::Minimise() {
    SDL_MinimizeWindow(window->Handle());
}

}  // namespace to

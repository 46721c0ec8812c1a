// The desktop (and later phone) backend: an SDL window with a GL ES 3 renderer, input from the
// window's events, and pausing while minimised, unfocused or in the background. Whatever the
// window's shape, the game is drawn in a 9:16 box inside it, and that box is the game's screen.
#pragma once

#include <chrono>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/app/Backend.h"
#include "platform/core/ViewportBox.h"
#include "platform/input/SdlInput.h"

namespace to {

class GlWindow;
class Renderer;

class WindowBackend final : public Backend {
  public:
    // `windowed` is the window size in window coordinates; (0, 0) picks a 9:16 window about 85%
    // of the display's usable height. `fullscreen` fills the desktop instead. Null with one line
    // in `error` when no window or GL ES 3 context can be made. `screenshot` keeps the last frame
    // for Screenshot, at the cost of drawing each frame offscreen first. `title` is the window's.
    static std::unique_ptr<WindowBackend> Create(glm::ivec2 windowed, bool fullscreen,
                                                 bool screenshot, const std::string& assetRoot,
                                                 const std::string& title, std::string* error);
    ~WindowBackend() override;

    bool PollEvents(Input& input) override;
    bool Paused() const override { return minimised || unfocused || background; }
    void WaitForEvents() override;
    float FrameDelta() override;
    glm::ivec2 DrawableSize() const override;
    void Prepare(Scene& scene) override;
    void Render(Scene& scene, void (*overlay)(OverlayPainter&, void*), void* user) override;
    bool Screenshot(const std::string& path, std::string* error) override;
    void Minimise() override;
    void Rumble(int milliseconds) override { sdlInput.Rumble(milliseconds); }

    Renderer& GetRenderer() { return *renderer; }

    // The default window: 9:16, `fraction` of the usable height, narrowed to fit the width.
    static glm::ivec2 DefaultWindowSize(glm::ivec2 usable, float fraction = 0.85f);

  private:
    struct Made {};  // only Create makes backends

  public:
    explicit WindowBackend(Made);

  private:
    void SetPaused(bool& flag, bool on);
    ViewportBox View() const;

    std::unique_ptr<GlWindow> window;
    std::unique_ptr<Renderer> renderer;
    SdlInput sdlInput;
    bool minimised = false, unfocused = false, background = false;
    bool ownsEvents = false;
    bool controllersStarted = false;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
    // False when presenting does not wait for the display (no vsync, the offscreen driver).
    bool displayPaced = true;
    bool firstFrame = true;
    // The window still shows its last frame after a swap, so a frame may redraw only the part
    // that changed; otherwise each drawn frame is drawn whole.
    bool keepsPicture = false;
    // The picture in the window may have been lost or never drawn (shown again, resized): the
    // next frame is drawn whole even if nothing in it changed.
    bool redrawAll = true;
    // The last frame drawn changed less than the whole frame: the next is worth comparing.
    bool planNext = true;
    bool presented = true;  // the last frame drawn was presented
};

}  // namespace to

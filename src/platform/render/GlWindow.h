// An SDL window with an OpenGL ES 3.0 context: the window backend draws the game into it and
// render tests draw small scenes into one (SDL_VIDEODRIVER=offscreen needs no display).
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace to {

struct GlWindowOptions {
    std::string title;
    glm::ivec2 size{540, 960};  // in window coordinates (points)
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
};

class GlWindow {
  public:
    // Null with one line in `error` when SDL, the window or the GL ES 3 context cannot be made.
    static std::unique_ptr<GlWindow> Create(const GlWindowOptions& options, std::string* error);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Handle() const { return window; }
    // Pixels the GL context draws to; larger than WindowSize on high-density displays.
    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;
    void Swap();
    // True when what was drawn into the window is still there after a swap (a single-buffered
    // surface, or one that keeps its buffer's picture), so that a frame may redraw only what
    // changed; false when it cannot tell.
    bool KeepsPicture() const;

  private:
    struct Made {};  // only Create makes windows

  public:
    explicit GlWindow(Made) {}

  private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace to

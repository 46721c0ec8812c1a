// What the app's frame loop needs from the platform: events, pacing, drawing. The window
// backend and the headless backend implement it; the game never knows which it has.
#pragma once

#include <glm/glm.hpp>
#include <string>

namespace to {

class Input;
class OverlayPainter;
class Scene;

class Backend {
  public:
    virtual ~Backend() = default;

    // Moves platform events into this frame's input (after Input::BeginFrame). False once the
    // user asked to quit (window closed).
    virtual bool PollEvents(Input& input) = 0;
    // True while the app is minimised, unfocused or in the background: the loop runs no frames
    // and the audio is paused. The loop calls WaitForEvents to sleep meanwhile.
    virtual bool Paused() const = 0;
    virtual void WaitForEvents() {}
    // Seconds since the previous call, as the backend measures frame time (headless: fixed).
    virtual float FrameDelta() = 0;
    // Size in pixels of the box the game is drawn in (the game's screen); pointer positions use
    // the same space.
    virtual glm::ivec2 DrawableSize() const = 0;
    // Loads what drawing the scene's first frame needs (textures, font atlases), once the scene
    // is loaded and before its first frame.
    virtual void Prepare(Scene&) {}
    // Draws the scene, then the overlay drawn by `overlay` (may be null), and presents.
    virtual void Render(Scene& scene, void (*overlay)(OverlayPainter&, void*), void* user) = 0;
    // Writes the last presented frame as a PNG; false with an error line when it cannot.
    virtual bool Screenshot(const std::string& path, std::string* error) = 0;
    // Minimises the window (the desktop's "move task to back").
    virtual void Minimise() {}
    // Rumbles every attached game controller (the desktop's vibration).
    virtual void Rumble(int /*milliseconds*/) {}
};

}  // namespace to

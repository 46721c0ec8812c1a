// Turns SDL's mouse, touch, keyboard and game controller events into the frame's Input, with
// pointer positions in drawable pixels (the renderer's space).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace to {

class Input;

class SdlInput {
  public:
    SdlInput() = default;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    // The window's size in window coordinates and its drawable size in pixels: mouse positions
    // are scaled by their ratio, touch positions (0 to 1) by the drawable size.
    void SetWindowSize(glm::ivec2 window, glm::ivec2 drawable);
    void Handle(const SDL_Event& event, Input& input);
    int ControllerCount() const { return static_cast<int>(controllers.size()); }

  private:
    glm::vec2 FromWindow(int x, int y) const;

    glm::vec2 scale{1.0f};
    glm::vec2 drawable{1.0f};
    bool fingerDown = false;
    int64_t primaryFinger = 0;
    std::vector<_SDL_GameController*> controllers;
};

}  // namespace to

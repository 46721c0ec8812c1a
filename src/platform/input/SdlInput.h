// Turns SDL's mouse, touch, keyboard and game controller events into the frame's Input, with
// pointer positions in pixels of the box the game is drawn in (the renderer's space).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/ViewportBox.h"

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
    // The box the game is drawn in, in drawable pixels; positions are given relative to it.
    // Until set, the box is the whole drawable.
    void SetViewport(const ViewportBox& box) { viewport = box; }
    // Before the frame's events: SDL's clock (milliseconds) now. Each event's timestamp then
    // places it in the input's span as it lay between the last poll and this one.
    void BeginPoll(uint32_t nowMs);
    void Handle(const SDL_Event& event, Input& input);
    int ControllerCount() const { return static_cast<int>(controllers.size()); }
    // A short rumble of every attached controller; controllers without motors ignore it.
    void Rumble(int milliseconds);

  private:
    glm::vec2 FromWindow(int x, int y) const;
    glm::vec2 FromFinger(float x, float y) const;
    double InstantOf(uint32_t timestampMs, const Input& input) const;

    glm::vec2 scale{1.0f};
    glm::vec2 drawable{1.0f};
    ViewportBox viewport;
    uint32_t lastPollMs = 0;
    uint32_t pollMs = 0;
    bool fingerDown = false;
    int64_t primaryFinger = 0;
    std::vector<_SDL_GameController*> controllers;
};

}  // namespace to

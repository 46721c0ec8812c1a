// Input given as a timeline of events by frame number: tests and built-in players use it.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/input/Input.h"

namespace to {

class ScriptedInput {
  public:
    enum class Kind { Press, Move, Release, Tap, Key, Back };
    struct Event {
        uint64_t frame;
        Kind kind;
        glm::vec2 position{0.0f};
    };

    // A Tap presses in its frame and releases in the next.
    void Add(uint64_t frame, Kind kind, glm::vec2 position = glm::vec2(0.0f));
    // Feeds everything due at `frame` into the input state (after its BeginFrame).
    void Apply(uint64_t frame, Input& input);
    bool Empty() const { return pending.empty(); }

  private:
    std::vector<Event> pending;  // sorted by frame, stable
};

}  // namespace to

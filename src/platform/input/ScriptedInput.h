// Input given as a timeline of events at instants of the scene's clock: tests and replays use
// it. Each event reaches the frame whose span holds its instant, at that instant.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/input/Input.h"

namespace to {

class ScriptedInput {
  public:
    enum class Kind { Press, Move, Release, Key, Back };
    struct Event {
        double at = 0.0;  // scaled seconds of the scene's clock
        Kind kind = Kind::Press;
        glm::vec2 position{0.0f};  // pixels, for the pointer's events
    };

    // Events at the same instant keep the order they were added in.
    void Add(const Event& event);
    // Feeds every event due before the end of the input's span into it, after its BeginFrame
    // and SetSpan. A press and its release in one frame make a click, as the interface reads them.
    void Apply(Input& input);
    bool Empty() const { return next == pending.size(); }
    const std::vector<Event>& Events() const { return pending; }

  private:
    std::vector<Event> pending;  // sorted by instant, stable
    size_t next = 0;             // the first event not yet applied
};

}  // namespace to

/*
 * Holds events in a queue sorted by frame number and plays them into an Input. Add may be called
 * with frames in any order, because it inserts at the sorted place; Apply takes what is due off
 * the front, so an event is delivered once.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>

namespace to {

void ScriptedInput::Add(uint64_t frame, Kind kind, glm::vec2 position) {
    Event e{frame, kind, position};
    // upper_bound lands behind events of the same frame, so those play in the order they were
    // added.
    auto at = std::upper_bound(pending.begin(), pending.end(), frame,
                               [](uint64_t f, const Event& x) { return f < x.frame; });
    pending.insert(at, e);
    if (kind == Kind::Tap) {
        Event release{frame + 1, Kind::Release, position};
        auto later = std::upper_bound(pending.begin(), pending.end(), frame + 1,
                                      [](uint64_t f, const Event& x) { return f < x.frame; });
        pending.insert(later, release);
    }
}

void ScriptedInput::Apply(uint64_t frame, Input& input) {
    size_t used = 0;
    for (const Event& e : pending) {
        // Overdue events from skipped frames still play: with events at 3, 5 and 9, Apply(6)
        // delivers the first two and stops.
        if (e.frame > frame) break;
        ++used;
        switch (e.kind) {
            case Kind::Press:
            case Kind::Tap:
                input.PressPrimary(e.position);
                break;
            case Kind::Move:
                input.MovePointer(e.position);
                break;
            case Kind::Release:
                input.ReleasePrimary(e.position);
                break;
            case Kind::Key:
                input.PressOther();
                break;
            case Kind::Back:
                input.ReleaseBack();
                break;
        }
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(used));
}

}  // namespace to

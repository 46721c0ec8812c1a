#include "platform/input/ScriptedInput.h"

#include <algorithm>

namespace to {

void ScriptedInput::Add(const Event& event) {
    auto at = std::upper_bound(pending.begin() + static_cast<long>(next), pending.end(), event.at,
                               [](double t, const Event& x) { return t < x.at; });
    pending.insert(at, event);
}

void ScriptedInput::Apply(Input& input) {
    // A frame holds the instants from its start up to, not including, its end: an event at the
    // very instant two frames meet belongs to the later one, as it did when it was recorded. A
    // frame that covers no time (the clock stands) takes what is due at its instant.
    const bool still = !(input.SpanEnd() > input.SpanStart());
    while (next < pending.size() &&
           (pending[next].at < input.SpanEnd() || (still && pending[next].at <= input.SpanEnd()))) {
        const Event& e = pending[next++];
        switch (e.kind) {
            case Kind::Press:
                input.PressPrimary(e.position, e.at);
                break;
            case Kind::Move:
                input.MovePointer(e.position);
                break;
            case Kind::Release:
                input.ReleasePrimary(e.position, e.at);
                break;
            case Kind::Key:
                input.PressOther(e.at);
                break;
            case Kind::Back:
                input.ReleaseBack();
                break;
        }
    }
}

}  // namespace to

#include "platform/input/ScriptedInput.h"

#include <algorithm>

namespace to {

void ScriptedInput::Add(const Event& event) {
    auto at = std::upper_bound(pending.begin() + static_cast<long>(next), pending.end(), event.at,
                               [](double t, const Event& x) { return t < x.at; });
    pending.insert(at, event);
}

void ScriptedInput::Apply(Input& input) {
    while (next < pending.size() && pending[next].at <= input.SpanEnd()) {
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

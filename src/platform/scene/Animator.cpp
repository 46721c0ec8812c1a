/*
 * Gathers the matching tracks of its object once, in Play, then advances a clock each frame and
 * applies them at that time. Play also sets the length and looping flag that Evaluate and
 * IsPlaying rely on.
 */
#include "platform/scene/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace to {

void Animator::OnStart() {
    // A Play made before the start wins over the default state.
    if (current.empty() && !defaultState.empty()) Play(defaultState);
}

bool Animator::HasState(const std::string& state) const {
    for (const auto& c : Object().Components())
        if (auto* t = dynamic_cast<const AnimationTrack*>(c.get()); t && t->state == state)
            return true;
    return false;
}

void Animator::Play(const std::string& state) {
    current = state;
    time = 0.0f;
    tracks.clear();
    length = 0.0f;
    for (const auto& c : Object().Components())
        if (auto* t = dynamic_cast<AnimationTrack*>(c.get()); t && t->state == state) {
            tracks.push_back(t);
            length = std::max(length, t->Length());
        }
    looping = std::find(loopingStates.begin(), loopingStates.end(), state) != loopingStates.end();
    // An empty name makes OnFrame return early and IsPlaying report false, even if the unknown
    // state was listed as looping.
    if (tracks.empty()) current.clear();
    Evaluate();
}

bool Animator::IsPlaying() const {
    return !current.empty() && (looping || time < length);
}

void Animator::Evaluate() {
    float t = time;
    // With length 2, time 5 samples at 1. A zero length is left out because fmod by 0 gives NaN.
    if (looping && length > 0.0f) t = std::fmod(time, length);
    for (AnimationTrack* track : tracks)
        if (track->GetLifetime().Alive()) track->Apply(Object(), t);
}

void Animator::OnFrame() {
    if (current.empty()) return;
    time += GetScene().Clock().DeltaTime();
    Evaluate();
}

}  // namespace to

// Plays named states made of the AnimationTrack components on its object. Switching the
// animator off (SetEnabled(false)) freezes the transforms where they are.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/AnimationTrack.h"

namespace to {

class Animator final : public Component {
    TO_COMPONENT(Animator)
  public:
    // The state played from the start; empty plays nothing until Play.
    std::string defaultState;
    // States named here loop; the others hold their last frame.
    std::vector<std::string> loopingStates;

    void Fields(FieldVisitor& f) override {
        f("defaultState", defaultState);
        f("loopingStates", loopingStates);
    }

    void OnStart() override;
    void OnFrame() override;

    // Starts a state from its beginning; an unknown name stops playback.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return current; }
    float StateTime() const { return time; }
    bool HasState(const std::string& state) const;
    // True while the current state has not reached its end (looping states never end).
    bool IsPlaying() const;

  private:
    void Evaluate();

    std::vector<AnimationTrack*> tracks;  // tracks of the current state
    std::string current;
    float time = 0.0f;
    float length = 0.0f;
    bool looping = false;
};

}  // namespace to

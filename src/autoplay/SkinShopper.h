// The built-in player's visits to the skin list between rounds: now and then, when a skin is
// affordable, it swipes to the CHARACTER page, scrolls the list until the skin shows, taps it
// and swipes back, all through the pointer as a person would.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Random.h"

namespace to {

class CharacterLook;
class Input;
class Scene;

class SkinShopper {
  public:
    // Chance, at a menu visit with an affordable skin, that the player goes shopping.
    static constexpr float kShopChance = 0.5f;
    // Frames to let the pages or the list come to rest after a gesture.
    static constexpr int kSettleFrames = 45;
    static constexpr int kMaxScrolls = 12;

    explicit SkinShopper(uint64_t seed);

    // A new menu: the next call decides afresh.
    void NewScene();
    // Once per menu frame, before the play button would be pressed; true while a visit is under
    // way (the caller then leaves the pointer alone).
    bool Shop(Scene& scene, Input& input);

  private:
    enum class Step { Decide, ToList, Scroll, Tap, Back, Done };
    // A finger pressed at `from`, moved to `to` over `steps` frames, held `hold` frames, lifted.
    struct Gesture {
        glm::vec2 from{0.0f}, to{0.0f};
        int steps = 0, hold = 0;
        int frame = -1;  // -1: none running
    };

    void Start(glm::vec2 from, glm::vec2 to, int steps, int hold);
    // Advances the running gesture by one frame; false once none runs.
    bool Advance(Input& input);
    int ChooseSkin();
    // The screen point of the chosen skin's preview, and whether it lies well inside the list's
    // window; false when there is no such preview.
    bool Locate(Scene& scene, const Input& input, glm::vec2& at, bool& inside);
    void Swipe(const Input& input, float direction);

    Random random;
    Step step = Step::Decide;
    Gesture gesture;
    int wait = 0;
    int skin = -1;
    int scrolls = 0;
    std::vector<CharacterLook*> looks;  // reused between look-ups
};

}  // namespace to

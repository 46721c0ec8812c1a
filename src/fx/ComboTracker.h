// The combo label of the round's score feedback: "COMBO n", popping by its curve after every
// landing and visible only while a combo of two or more runs. A knock hides it until the next
// landing, so it never sits through the continue offer or under the countdown's digits.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class Game;
class Text;

class ComboTracker final : public Component {
    TO_COMPONENT(ComboTracker)
  public:
    // The kind of a landing: on the stack's axis, or off it.
    enum class Success : int32_t { PERFECT = 0, FAIL = 1 };
    static constexpr std::array<const char*, 2> kSuccessNames{"PERFECT", "FAIL"};

    Curve zoom;            // uniform scale over t
    Curve opacity;         // kept for the scene; the alpha follows the combo instead
    Ref<Game> game;        // source of the running combo
    float t = 1.0f;        // seconds since the last pop
    bool knocked = false;  // the character was knocked since the last landing

    void Fields(FieldVisitor& f) override;
    void OnStart() override;
    void OnFrame() override;

    // Restarts the pop; the kind of landing does not change it.
    void Show(Success /*h*/) {
        t = 0.0f;
        knocked = false;
    }

  private:
    Ref<Text> label;
};

}  // namespace to

// Colours a box from the round's palette: by its state while it waits or moves, and on landing
// a quarter-second fade to a lighter colour, another one for a perfect landing.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Color.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class MeshRenderer;

class MaterialBlink final : public Component {
    TO_COMPONENT(MaterialBlink)
  public:
    enum class State : int32_t { Floor = 0, Moving = 1, Ok = 2, Perfect = 3 };
    static constexpr std::array<const char*, 4> kStateNames{"Floor", "Moving", "Ok", "Perfect"};

    // Blink progress per second: a blink lasts 0.25 s.
    static constexpr float kBlinkRate = 4.0f;
    // Neighbouring boxes differ slightly in hue, in a sine over the round's jumps that repeats
    // every 20 jumps.
    static constexpr float kHueVariation = 0.025f;
    static constexpr float kJumpPhase = 0.31415927f;

    float time = 0.0f;   // hue value of this box's scheme, fixed before the first frame
    float time2 = 0.0f;  // blink progress, 0 to 1
    Color color;         // kept for the scene; not read
    Ref<MeshRenderer> mesh;
    State state = State::Floor;  // the starting value comes from the box template

    void Fields(FieldVisitor& f) override;
    void OnStart() override;
    void OnFrame() override;

    // Restarts the fade towards the perfect colour.
    void BlinkPerfect() {
        time2 = 0.0f;
        state = State::Perfect;
    }
    // Fades towards the ordinary landing colour from wherever the blink stands.
    void BlinkOk() { state = State::Ok; }

    // The colour the box shows in `state` at the current progress.
    Color CurrentColor() const;
};

}  // namespace to

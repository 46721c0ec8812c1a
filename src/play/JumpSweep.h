// The character's jump and the moving boxes as functions of the scene's time, stepped together
// on one fine grid of instants, so that a tap, a landing and a knock each happen at their own
// instant whatever the frame rate. The character plays it for real; the built-in player plays
// it forward to see what a tap would do.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/physics/OrientedBox.h"

namespace to {

class Curve;
class SceneObject;
enum class BoxContact;

class JumpSweep {
  public:
    // Contacts are looked for at every multiple of this many seconds of scene time: the same
    // instants at any frame rate, and fine against the perfect window (the fastest box moves
    // 0.04 units in a step, and the instant found is then narrowed down further).
    static constexpr double kStep = 1.0 / 480.0;

    // The character as the sweep moves it.
    struct Jumper {
        glm::vec3 position{0.0f};  // at `time`
        float lastY = 0.0f;        // feet at the last grid instant looked at
        bool jumping = false;
        double startedAt = 0.0;  // instant the jump began
        float startY = 0.0f;     // feet when it began
        double time = 0.0;       // the instant the state stands at
        int64_t grid = 0;        // the last grid instant looked at, in steps
        const Curve* curve = nullptr;
        float length = 0.0f;  // seconds a full jump lasts

        // Fraction of the jump done at `t`, 0 to 1.
        float JumpTime(double t) const;
        // Feet at `t`, by the jump under way (standing: where they are).
        float YAt(double t) const;
        // The instant the jump under way runs out.
        double JumpOverAt() const;
    };

    // A moving or stopped box as the sweep sees it.
    struct Mover {
        SceneObject* object = nullptr;  // only compared
        glm::vec3 position{0.0f};       // at progressAt
        // The collider's world box relative to the object's position, and its half height as
        // the character reads it (the collider's own size, without the object's scale).
        OrientedBox collider;
        float halfHeight = 0.0f;
        bool moving = false;
        glm::vec3 start{0.0f};
        glm::vec3 end{0.0f};
        float progress = 0.0f;    // seconds of the journey done at progressAt
        double progressAt = 0.0;  // the instant `position` and `progress` stand at
        float journey = 0.0f;
        const Curve* movement = nullptr;

        glm::vec3 At(double t) const;
        // Where a box with this journey stands after `progressSeconds` of it: the box's own rule.
        static glm::vec3 Along(const glm::vec3& from, const glm::vec3& to, float journey,
                               const Curve& movement, float progressSeconds);
    };

    enum class Kind {
        End,       // `until` is reached
        JumpOver,  // the jump ran its full length
        Tap,       // the tap's instant is reached (the caller decides whether it jumps)
        Grid,      // a grid instant: time to look at the boxes
    };
    struct Event {
        Kind kind = Kind::End;
        double at = 0.0;
    };

    // The grid step of the last instant looked at before `instant`, for a jumper that starts
    // sweeping there.
    static int64_t GridBefore(double instant);
    // Moves `j` on to the next thing that happens by `until`: the jump running out, the tap at
    // `tapAt` (NaN: none) or a grid instant; End once `until` is reached. A stride of more than
    // 1 looks at every stride-th grid instant only: a cheaper look ahead, whose contacts
    // ContactInstant narrows down to the same instants.
    static Event Next(Jumper& j, double until, double tapAt, int stride = 1);
    // How `box` meets the character at the grid instant `t` the jumper stands at.
    static BoxContact Meet(const Jumper& j, const Mover& box, double t);
    // The instant in the `stride` grid steps that end at `t` at which `contact` began: the box
    // stops, and is judged, where it stood then.
    static double ContactInstant(const Jumper& j, const Mover& box, double t, BoxContact contact,
                                 int stride = 1);
};

}  // namespace to

// Plays the character and the moving boxes forward, for a tap at a given instant, by the same
// sweep the game itself runs, so the built-in player can see what a tap does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "play/JumpSweep.h"

namespace to {

class Box;
class Scene;

class LandingPredictor {
  public:
    // What a tap leads to: the first landing or knock after it, or neither by the instant looked
    // up to (a jump that ends beside the box, which then knocks the character later).
    enum class Outcome { None, Land, Hit };
    struct Result {
        Outcome outcome = Outcome::None;
        double at = 0.0;     // scene instant of the landing or knock
        size_t box = 0;      // index into Boxes() of the box landed on or knocked by
        float distance = 0;  // horizontal distance of the landed box from the stack's axis
        bool perfect = false;
    };
    using Jumper = JumpSweep::Jumper;
    using Mover = JumpSweep::Mover;

    // Reads the character and the boxes from the scene as they stand after the last frame;
    // false without a character. The predictor points at the scene's curves: use it within the
    // frame it was read in.
    bool Read(const Scene& scene);
    // Built from given states, for tests; the jumper's time is the present.
    void Set(const Jumper& jumper, std::vector<Mover> boxes);
    // Grid steps between the instants looked at: 1 is the game's own sweep; more is cheaper, and
    // the contacts found are narrowed down to the same instants.
    void SetStride(int gridSteps) { stride = gridSteps > 1 ? gridSteps : 1; }

    const Jumper& Character() const { return jumper; }
    const std::vector<Mover>& Boxes() const { return boxes; }
    // The instant the predictor stands at.
    double Now() const { return jumper.time; }
    // The instant the box's journey is done (the present for a box at rest).
    double ArrivalAt(size_t box) const;
    // Seconds a full jump lasts.
    double JumpLength() const;

    // The outcome of a tap at `tapAt` (NaN: no tap), looking up to the instant `until`. After a
    // landing, `after` (when given) is set to the state from the landing on: the character
    // standing on the box, the landed box gone from the moving ones.
    Result Predict(double tapAt, double until, LandingPredictor* after = nullptr) const;
    // Grid instants looked at by Predict so far: the planner's work.
    int64_t Steps() const { return steps; }

  private:
    Jumper jumper;
    std::vector<Mover> boxes;
    int stride = 1;
    mutable int64_t steps = 0;
    // Scratch of Read, kept so that a predictor used again allocates nothing.
    std::vector<Box*> found;
};

}  // namespace to

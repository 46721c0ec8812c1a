// Where the coming box stands when a paused round goes on: a player who taps within a normal
// reaction time after "GO" must land it, wherever it was when the round was paused. The whole
// round's time is moved, the moving boxes along their paths and the spawner's next launch with
// them, so the rhythm of the boxes after it is the one it would have been.
#pragma once

namespace to {

class Scene;

class ResumeTiming {
  public:
    // Taps this long after "GO", and any sooner, land the coming box.
    static constexpr float kReactionSeconds = 0.35f;

    // Seconds to move the round's time back (forward when negative) so that every tap from the
    // first frame after "GO" to kReactionSeconds after it lands the coming box; 0 when no box
    // is coming or no move would do. Reads the scene as the last frame left it.
    static float ShiftFor(const Scene& scene, float frameDelta);
    // Moves the moving boxes back along their paths by `seconds`, and the spawner's next launch
    // later by as much.
    static void Apply(Scene& scene, float seconds);
};

}  // namespace to

// Plays the coming frames of the character and the moving boxes forward, for a tap in a given
// frame, by the same rules the game itself runs, so the built-in player can see what a tap does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/OrientedBox.h"

namespace to {

class Character;
class Curve;
class Scene;
class SceneObject;

class LandingPredictor {
  public:
    // What a tap leads to: the first landing or knock after it, or neither within the frames
    // looked at (a jump that ends beside the box, which then knocks the character later).
    enum class Outcome { None, Land, Hit };
    struct Result {
        Outcome outcome = Outcome::None;
        int frame = -1;      // frame of the landing or knock, 0 being the coming frame
        size_t box = 0;      // index into Boxes() of the box landed on or knocked by
        float distance = 0;  // horizontal distance of the landed box from the stack's axis
        bool perfect = false;
    };

    // The character's jump as it stands after the last frame.
    struct Jumper {
        glm::vec3 position{0.0f};
        glm::vec3 lastPosition{0.0f};
        bool jumping = false;
        float jumpTime = 0.0f;
        float jumpStart = 0.0f;
        const Curve* curve = nullptr;
        float length = 0.0f;
    };
    // A box with the tag "box" as it stands after the last frame.
    struct Mover {
        SceneObject* object = nullptr;
        glm::vec3 position{0.0f};
        // The collider's world box relative to the object's position, and its half height as
        // the character reads it (the collider's own size, without the object's scale).
        OrientedBox collider;
        float halfHeight = 0.0f;
        bool moving = false;
        glm::vec3 start{0.0f};
        glm::vec3 end{0.0f};
        float progress = 0.0f;
        float journey = 0.0f;
        const Curve* movement = nullptr;
    };

    // Reads the character and the boxes from the scene; false without a character. The
    // predictor points at the scene's curves: use it within the frame it was read in.
    bool Read(const Scene& scene, float frameDelta);
    // Built from given states, for tests.
    void Set(const Jumper& jumper, std::vector<Mover> boxes, float frameDelta);

    const Jumper& Character() const { return jumper; }
    const std::vector<Mover>& Boxes() const { return boxes; }
    float FrameDelta() const { return dt; }
    // Frames until the box's journey is done, counting the coming frame as 1.
    int FramesToArrival(size_t box) const;
    // Frames a full jump lasts.
    int JumpFrames() const;

    // The outcome of a tap in frame `tapFrame` (0: the coming frame; negative: no tap),
    // looking `frames` frames ahead. After a landing, `after` (when given) is set to the state
    // the frame after it starts from: the character standing on the box, the others moved on.
    Result Predict(int tapFrame, int frames, LandingPredictor* after = nullptr) const;
    // Frames played forward by Predict so far: the planner's work.
    int64_t Steps() const { return steps; }

  private:
    static glm::vec3 MovedTo(const Mover& box, float progress);

    Jumper jumper;
    std::vector<Mover> boxes;
    float dt = 1.0f / 60.0f;
    mutable int64_t steps = 0;
    // Scratch of Read and Predict, kept so that a predictor used again allocates nothing.
    std::vector<SceneObject*> tagged;
    mutable std::vector<glm::vec3> at;
    mutable std::vector<float> progress;
};

}  // namespace to

// The stack of landed boxes: judges each landing, keeps the combo and the points, writes the
// round values and starts the landing feedback. Keeps at most ten box objects alive.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "audio/EffectPlayer.h"
#include "fx/ComboTracker.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/TemplateRef.h"

namespace to {

class Game;
class ScoreEffects;

class Stack final : public Component {
    TO_COMPONENT(Stack)
  public:
    // A landing is perfect when the box's centre lies closer than this to the stack's axis,
    // measured horizontally, in scene units.
    static constexpr float kPerfectDistance = 0.15f;
    // Older boxes than the last this many are destroyed; the counters keep counting.
    static constexpr size_t kMaxStackObjects = 10;

    // World y of the centre of the box stacked last; the scene gives the start value.
    float height = 0.0f;
    Ref<ScoreEffects> scoreEffects;  // optional
    Ref<Game> game;                  // optional: without it no round value changes
    // Boxes stacked in this scene; the scene gives the start value.
    int NumBoxes = 0;
    TemplateRef comboEffect;  // the landing burst; each copy carries a ParticleFx
    int points = 0;
    int combo = 0;                               // perfect landings in a row
    EffectPlayer sounds;                         // the combo's, one to five
    std::vector<Ref<SceneObject>> stackObjects;  // oldest first

    void Fields(FieldVisitor& f) override;
    void OnStart() override;

    // Judges, scores and keeps the box the character has just landed on.
    void StackBox(SceneObject& go);
    ComboTracker::Success CountPoints(const glm::vec3& boxPosition);
    // The points of a landing for the combo after it: 1 to 5.
    static int PointsForCombo(int c);
    void ResetCombo() { combo = 0; }
};

}  // namespace to

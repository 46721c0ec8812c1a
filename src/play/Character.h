// The player's character: jumps on taps, lands on incoming boxes or is knocked off by them,
// collects the coins of a landed box, and ends the round two seconds after a knock.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "audio/EffectPlayer.h"
#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class Animator;
class Game;

class Character final : public Component {
    TO_COMPONENT(Character)
  public:
    // Seconds from the knock to the end of the round.
    static constexpr float kDeathDelay = 2.0f;
    // The query box spans from the feet up to 2 units above them, 1 unit to each side.
    static constexpr glm::vec3 kQueryHalfExtents{1.0f, 1.0f, 1.0f};
    static constexpr float kQueryLift = 1.0f;
    // The knock: a push away from the box at its centre, and a push upwards (velocity changes).
    static constexpr float kKnockAway = 20.0f;
    static constexpr float kKnockUp = 15.0f;

    Ref<Animator> anims;
    Ref<Game> game;
    float deadTimer = 0.0f;
    bool dead = false;
    glm::vec3 lastPosition{0.0f};
    EffectPlayer sounds;     // jump, the two landings and the knock
    float jumpTime = 0.0f;   // fraction of the jump done, 0 to 1
    float jumpStart = 0.0f;  // y at which the jump began
    bool isJumping = false;
    Curve jumpCurve;          // height above jumpStart over jumpTime
    float jumpLength = 0.5f;  // seconds a full jump lasts
    int comboPoints = 0;      // combo after the last landing; picks the jump animation
    Ref<SceneObject> startCube;

    void Fields(FieldVisitor& f) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void StartGame();
    void Jump();
    // p: world position of the box that hit the character.
    void Die(const glm::vec3& p);
    // Back on the stack, alive and standing, for a continued round.
    void Reset(const glm::vec3& pos);
    void combo(int c) { comboPoints = c; }
    void ReadyToStack() {}

  private:
    void TestBoxes();
    void CollectCoins(SceneObject& box);
};

}  // namespace to

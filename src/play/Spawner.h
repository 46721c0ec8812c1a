// Launches the boxes: one long-lived routine picks the wait before each box and its journey
// time by a rule that tightens as the stack grows, then sends the box in from one of four sides
// at the next stack level, sometimes carrying a coin.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "platform/core/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Routine.h"
#include "platform/scene/TemplateRef.h"

namespace to {

class Game;
class Stack;

class Spawner final : public Component {
    TO_COMPONENT(Spawner)
  public:
    enum class JumpTimer { FAST = 0, SLOW = 1, WAIT = 2, PERFECT = 3 };

    // Boxes start this far from the stack's axis.
    static constexpr float kLaunchDistance = 10.0f;
    // Stack level n has its box centre at kFirstLevelY + n * kLevelHeight: boxes are
    // kLevelHeight tall, the first resting on the ground. The game's one box pitch.
    static constexpr float kLevelHeight = 1.3f;
    static constexpr float kFirstLevelY = 0.5f * kLevelHeight;
    // A coin rides this much above the coin template's own place on the box.
    static constexpr float kCoinLift = 1.65f;
    // The first box of a round, and the first after a continue: (wait, journey) in seconds.
    static constexpr glm::vec2 kIntroTiming{0.5f, 1.4f};
    // Launch sides (x, z) and their integer weights.
    static constexpr std::array<glm::vec2, 4> kDirections{
        glm::vec2{10.0f, 0.0f}, glm::vec2{-10.0f, 0.0f}, glm::vec2{0.0f, 10.0f},
        glm::vec2{0.0f, -10.0f}};
    static constexpr std::array<int, 4> kDirectionWeights{3, 2, 3, 2};

    // Start spawning with the scene, outside any round (for trying the scene out).
    bool debug = true;
    TemplateRef box;
    TemplateRef coin;
    Ref<to::Stack> stack;
    Ref<Game> game;
    bool spawnCoins = false;
    int numBoxes = 0;  // boxes launched; the next one comes at this stack level
    bool spwn = false;
    bool spwnIntroBox = true;
    glm::vec2 lastTimers{0.0f};  // (wait, journey) of the box launched last
    Routine spawnJob;

    void Fields(FieldVisitor& f) override;
    void OnCreate() override;
    void OnStart() override;

    // count: the stack level of the next box.
    void StartSpawn(int count);
    void StopSpawn();
    // Moves the launch of the pending box later by `seconds` (earlier when negative, but not
    // before now), as if the game's time had run that much less.
    void ShiftPending(float seconds);

    // (wait, journey) in seconds for the next box; draws from the scene's random source.
    glm::vec2 CalculateSpawnTimeTimer();
    // The (x, z) offset of the next launch.
    glm::vec2 getDirection();
    Routine Spawn();

    // The rule behind CalculateSpawnTimeTimer with its draws given: d the difficulty in [0, 1],
    // r in [0, 100] picks the wait band, j the drawn journey, lastJourney that of the box before.
    static glm::vec2 TimingFor(float d, float r, float j, float lastJourney);
    // The gap between arrivals that the wait band of r gives at difficulty d.
    static float GapFor(float d, float r);
    // The side that a draw u in [0, total weight) picks.
    static glm::vec2 DirectionFor(int u);
    // Chance that a box launched at this stack size carries a coin.
    static float CoinChance(int stackSize);

  private:
    Random& Rng();
    void Launch(float journey);

    // Only used when the scene provides no random source of its own.
};

}  // namespace to

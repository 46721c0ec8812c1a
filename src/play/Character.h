// The player's character: jumps on taps, lands on incoming boxes or is knocked off by them,
// collects the coins of a landed box, and ends the round two seconds after a knock.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "audio/EffectPlayer.h"
#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"
#include "play/JumpSweep.h"

namespace to {

class Animator;
class Box;
class BoxCollider;
class CoinCollect;
class Game;

// How well the landings so far went, as the combo they reached; the next jump shows it off.
enum class TapRating { Plain, Combo, Barrelroll, Backflip };

// What a box meeting the character in a frame does: it is landed on when the feet were above its
// top a frame ago, it knocks the character off when it arrives at or above the feet, and otherwise
// it is still on its way and leaves the character alone.
enum class BoxContact { Passing, Landed, Knocked };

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
    double knockedAt = 0.0;  // scene instant of the knock
    // Where the character stood at the last instant its contacts were looked at: the end of the
    // last frame, to within the fine step the frame is swept in.
    glm::vec3 lastPosition{0.0f};
    EffectPlayer sounds;     // jump, the two landings and the knock
    float jumpTime = 0.0f;   // fraction of the jump done, 0 to 1
    float jumpStart = 0.0f;  // y at which the jump began
    bool isJumping = false;
    double jumpStartedAt = 0.0;  // scene instant the jump began
    Curve jumpCurve;             // height above jumpStart over jumpTime
    float jumpLength = 0.5f;     // seconds a full jump lasts
    int comboPoints = 0;         // combo after the last landing; picks the jump animation
    Ref<SceneObject> startCube;

    void Fields(FieldVisitor& f) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void StartGame();
    // A jump from the scene's Now(), or from `instant`.
    void Jump();
    void JumpAt(double instant);
    // p: world position of the box that hit the character.
    void Die(const glm::vec3& p);
    // Back on the stack, alive and standing, for a continued round.
    void Reset(const glm::vec3& pos);
    void combo(int c) { comboPoints = c; }
    void ReadyToStack() {}

    // The jump as it stands, for a sweep that starts at `instant` (the end of the last frame).
    JumpSweep::Jumper State(double instant) const;
    // A box as the sweep sees it; false for one that the character's query would not find.
    static bool ReadMover(Box& box, int boxLayer, JumpSweep::Mover& out);

    // The rating of a landing that brought the combo to `combo`.
    static TapRating RateLanding(int combo);
    // feetBefore: the feet's height at the end of the last frame; feetNow: this frame;
    // boxCentre, boxHalfHeight: the box's centre height and half its height.
    static BoxContact ContactWith(float feetBefore, float feetNow, float boxCentre,
                                  float boxHalfHeight);

  private:
    // The frame's jump and contacts, instant by instant; the tap's instant or NaN.
    void Sweep(double tapAt);
    void ReadBoxes();
    // How the character meets the boxes at the grid instant `j` stands at; false once knocked.
    bool TestBoxes(JumpSweep::Jumper& j, double at);
    void CollectCoins(SceneObject& box);

    // The last grid instant swept, in steps; unset until the first frame.
    int64_t sweptGrid = std::numeric_limits<int64_t>::min();

    // Scratch of the box and coin tests, kept so that a landing allocates nothing.
    std::vector<Box*> boxes;
    std::vector<JumpSweep::Mover> movers;
    std::vector<Ref<Box>> moverBoxes;  // beside movers: a landing may destroy an old box
    std::vector<CoinCollect*> coins;
    std::vector<Ref<BoxCollider>> coinColliders;
    std::vector<BoxCollider*> touching;
};

}  // namespace to

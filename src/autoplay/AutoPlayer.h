// The built-in player behind --autoplay: presses the play button, taps to jump and answers the
// continue offer, through the same input a person gives, timing its taps by reading the scene.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "autoplay/SkinShopper.h"
#include "platform/core/Random.h"
#include "platform/scene/Ref.h"
#include "play/LandingPredictor.h"

namespace to {

class Input;
class MenuController;
class Scene;
class SceneObject;

class AutoPlayer {
  public:
    // A continue is taken from this stack size on, skipped below it.
    static constexpr int kContinueFromStack = 10;
    // Chance per box, times (1 - skill), of a badly mistimed tap: what ends the rounds of a
    // good but not flawless player.
    static constexpr float kBlunderChance = 0.25f;
    // Timing noise, in seconds, of an aimed tap at skill 0; it shrinks to nothing at skill 1.
    static constexpr float kAimNoise = 0.09f;
    // An aimed tap comes this long after the first tap that would land perfectly, in seconds.
    static constexpr float kAimMargin = 0.035f;
    // A sloppy tap only tries to land somewhere on the box, with this much noise at skill 0.
    static constexpr float kSloppyNoise = 0.06f;
    // A person takes a moment before answering a screen: frames before pressing the play button
    // and the continue offer's buttons, and between attempts.
    static constexpr int kMenuPauseFrames = 30;
    static constexpr int kOfferPauseFrames = 24;
    static constexpr int kRetryPressFrames = 40;
    // Taps are tried this far apart, and the planner looks at contacts every this many seconds
    // (they are then narrowed down to their instants): whatever the frame rate, a plan costs
    // the same, and the tap is given at its planned instant inside whichever frame holds it.
    static constexpr double kPlanStep = 1.0 / 60.0;
    static constexpr int kPlanStride = 8;  // kPlanStep in the game's sweep steps

    // skill in [0, 1] (values outside are clamped, NaN counts as the default); the seed drives
    // the player's own choices, so they never draw from the game's random source, and it is
    // salted so that the game's seed can be passed as it is without the two streams matching.
    explicit AutoPlayer(float skill = 0.8f, uint64_t seed = 1);

    // Once per frame, after the platform's input and before the scene's frame.
    void BeforeFrame(Scene& scene, Input& input);

    float Skill() const { return skill; }
    // Taps given so far.
    int Taps() const { return taps; }
    // Frames the planner has played forward so far.
    int64_t PlanSteps() const { return planSteps; }

  private:
    static constexpr uint64_t kSeedSalt = 0x9e3779b97f4a7c15ull;
    // How the player means to meet one box.
    enum class Intent { Aim, Sloppy, Blunder };
    struct Plan {
        const SceneObject* box = nullptr;  // the box the plan is for; only compared
        Ref<SceneObject> alive;            // empties when that box is gone
        Intent intent = Intent::Aim;
        float noise = 0.0f;     // timing error in units of the skill's deviation
        float lateness = 0.0f;  // seconds a blunder comes too late
        float spot = 0.0f;      // where in the landing taps a sloppy tap falls, 0 to 1
        // Scene instant of the tap, worked out again when a box is launched; the tap is given
        // at that instant, in whichever frame holds it.
        double tapTime = -1.0;
        size_t movingSeen = 0;  // moving boxes when the tap was worked out
        bool given = false;
    };

    void NewScene();
    bool PressButtonWith(Scene& scene, std::string_view message, Input& input);
    void Play(Scene& scene, Input& input);
    // Draws the intent and the errors for a new box.
    void Choose(Plan& p);
    // Works out the tap time for the box.
    void PlanFor(const LandingPredictor& predictor, size_t target);
    void Tap(Scene& scene, Input& input, double instant);
    // A point of the screen with no interface element under it, if there is one.
    bool FreePoint(Scene& scene, const Input& input, glm::vec2& out) const;
    // A normally distributed draw with mean 0 and deviation 1 (near enough).
    float Noise();

    float skill;
    Random random;
    int64_t frame = 0;
    int taps = 0;
    int64_t planSteps = 0;

    Ref<MenuController> menu;
    int64_t sceneFrame = 0;       // frame the current scene was first seen in
    int64_t lastPressFrame = -1;  // last press on a button
    int64_t offerFrame = -1;      // frame the continue offer was first seen in
    bool releasePending = false;  // the pointer was pressed last frame
    bool releasedNow = false;     // and let go in this one
    glm::vec2 releaseAt{0.0f};
    Plan plan;
    SkinShopper shopper;

    // A tap rated by how it lands (see PlanFor).
    struct Rated {
        double at;
        int tier;
    };
    // Planning's scratch, kept between frames so that a warmed-up player allocates nothing.
    LandingPredictor predictor, after;
    std::vector<Rated> rated;
    std::vector<double> fine;
};

}  // namespace to

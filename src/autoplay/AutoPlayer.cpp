#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "play/Character.h"
#include "play/LandingPredictor.h"
#include "round/Game.h"
#include "round/MenuController.h"

namespace to {
namespace {

// Where a finger would tap to jump, in fractions of the screen: the lower middle first, where
// the in-round interface leaves the screen free.
constexpr glm::vec2 kTapSpots[] = {{0.5f, 0.7f},  {0.5f, 0.55f}, {0.3f, 0.65f}, {0.7f, 0.65f},
                                   {0.5f, 0.85f}, {0.2f, 0.4f},  {0.8f, 0.4f}};
// A tap is planned at most this many plan steps ahead.
constexpr int kMaxLookAhead = 600;

struct Window {
    double first = -1.0;
    double last = -1.0;
    bool empty = true;
    void Add(double at) {
        if (empty) first = at;
        last = at;
        empty = false;
    }
    bool Empty() const { return empty; }
};

}  // namespace

AutoPlayer::AutoPlayer(float skillLevel, uint64_t seed)
    : skill(std::isfinite(skillLevel) ? std::clamp(skillLevel, 0.0f, 1.0f) : 0.8f),
      random(seed ^ kSeedSalt),
      shopper(seed) {
    // A plan rates at most every tap up to the look-ahead: its scratch is sized for that once.
    rated.reserve(kMaxLookAhead + 1);
    fine.reserve(kMaxLookAhead + 1);
}

void AutoPlayer::BeforeFrame(Scene& scene, Input& input) {
    releasedNow = false;
    if (releasePending) {
        input.ReleasePrimary(releaseAt);
        releasePending = false;
        releasedNow = true;
    }

    MenuController* current = scene.FindComponent<MenuController>();
    if (current != menu.Get()) {
        menu = current;
        NewScene();
    }
    const Game* game = scene.FindComponent<Game>();
    const bool mayPress = lastPressFrame < 0 || frame - lastPressFrame >= kRetryPressFrames;
    const MenuController::MenuStatus status =
        current ? current->menuSts : MenuController::MenuStatus::game;
    switch (status) {
        case MenuController::MenuStatus::menu:
            plan = {};
            offerFrame = -1;
            if (game && game->CurrentGameState() == Game::GameState::menu &&
                frame - sceneFrame >= kMenuPauseFrames && !releasedNow &&
                !shopper.Shop(scene, input) && mayPress)
                PressButtonWith(scene, "StartGame", input);
            break;
        case MenuController::MenuStatus::retry:
            plan = {};
            if (offerFrame < 0) offerFrame = frame;
            if (frame - offerFrame >= kOfferPauseFrames && mayPress) {
                const bool take = game && game->StackSize() >= kContinueFromStack;
                PressButtonWith(scene, take ? "Retry" : "Skip", input);
            }
            break;
        case MenuController::MenuStatus::forceAd:
            break;
        default:
            offerFrame = -1;
            Play(scene, input);
            break;
    }
    ++frame;
}

void AutoPlayer::NewScene() {
    shopper.NewScene();
    sceneFrame = frame;
    lastPressFrame = -1;
    offerFrame = -1;
    plan = {};
}

bool AutoPlayer::PressButtonWith(Scene& scene, std::string_view message, Input& input) {
    // A press in the frame the pointer was let go would reach the interface as a release and a
    // press at once; the next frame will do.
    if (releasedNow || input.PrimaryHeld()) return false;
    Button* button = scene.FindComponentIf<Button>([&](const Button& b) {
        return b.message == message && b.interactable && b.IsActiveAndEnabled() &&
               b.Object().GetComponent<RectTransform>() != nullptr;
    });
    if (!button) return false;
    const glm::vec2 centre = button->Object().GetComponent<RectTransform>()->ScreenRect().Center();
    input.PressPrimary(centre);
    releasePending = true;
    releaseAt = centre;
    lastPressFrame = frame;
    return true;
}

void AutoPlayer::Play(Scene& scene, Input& input) {
    const Character* character = scene.FindComponent<Character>();
    if (!character || character->dead || !character->game ||
        character->game->CurrentGameState() != Game::GameState::game) {
        plan = {};
        return;
    }
    // Taps during a jump are lost; the next plan is made once the character stands.
    if (character->isJumping) return;

    predictor.SetStride(kPlanStride);
    if (!predictor.Read(scene)) return;
    // The box to meet is the moving one that arrives first.
    size_t target = predictor.Boxes().size();
    double soonest = std::numeric_limits<double>::infinity();
    for (size_t b = 0; b < predictor.Boxes().size(); ++b) {
        if (!predictor.Boxes()[b].moving) continue;
        const double arrival = predictor.ArrivalAt(b);
        if (arrival < soonest) {
            soonest = arrival;
            target = b;
        }
    }
    if (target == predictor.Boxes().size()) return;

    const SceneObject* box = predictor.Boxes()[target].object;
    size_t moving = 0;
    for (const LandingPredictor::Mover& m : predictor.Boxes()) moving += m.moving ? 1 : 0;
    // A new box, or one whose tap was given while it still comes (the jump ended beside it),
    // gets a fresh intent; a box launched meanwhile only has the tap worked out again, since
    // the tap for this box must leave the next one landable.
    if (plan.box != box || !plan.alive || plan.given) {
        plan = {};
        plan.box = box;
        plan.alive = predictor.Boxes()[target].object;
        Choose(plan);
    }
    if (plan.tapTime < 0.0 || plan.movingSeen != moving) {
        plan.movingSeen = moving;
        PlanFor(predictor, target);
    }
    // The coming frame ends where the input says; a source that gave no span gets the last
    // frame's length.
    const double now = scene.ScaledTime();
    const double frameEnd =
        input.SpanEnd() > now ? input.SpanEnd() : now + scene.Clock().DeltaTime();
    if (plan.tapTime <= frameEnd) {
        Tap(scene, input, std::max(plan.tapTime, now));
        plan.given = true;
    }
}

void AutoPlayer::Choose(Plan& p) {
    // Every draw is made whatever the intent, so one box's choice never shifts the next's.
    const float blunderDraw = random.Value();
    const float aimDraw = random.Value();
    p.noise = Noise();
    p.lateness = random.Range(0.12f, 0.3f);
    p.spot = random.Value();
    p.intent = Intent::Sloppy;
    if (blunderDraw < kBlunderChance * (1.0f - skill))
        p.intent = Intent::Blunder;
    else if (aimDraw < skill)
        p.intent = Intent::Aim;
}

namespace {

bool LandsOn(const LandingPredictor::Result& r, size_t box) {
    return r.outcome == LandingPredictor::Outcome::Land && r.box == box;
}

// Tries taps from the present on, a plan step apart, until the box has come in and a jump has had
// time to end; `each(at, result)` sees each and returns false to stop. With `after`, each
// landing's following state is left there for `each` to read.
template <class Each>
void ScanTaps(const LandingPredictor& predictor, size_t box, LandingPredictor* after, Each each) {
    const double jump = predictor.JumpLength();
    const double now = predictor.Now();
    const double span = predictor.ArrivalAt(box) - now + jump + AutoPlayer::kPlanStep;
    const int lookAhead =
        std::min(kMaxLookAhead, static_cast<int>(std::ceil(span / AutoPlayer::kPlanStep)));
    for (int k = 0; k <= lookAhead; ++k) {
        const double at = now + k * AutoPlayer::kPlanStep;
        const LandingPredictor::Result r =
            predictor.Predict(at, at + jump + 2.0 * AutoPlayer::kPlanStep, after);
        if (!each(at, r)) return;
        // Knocked before the tap: every later tap is too late as well.
        if (r.outcome == LandingPredictor::Outcome::Hit && r.at < at) return;
    }
}

// The best landing one tap gives on the box: 2 perfect, 1 plain, 0 none.
int BestLanding(const LandingPredictor& predictor, size_t box) {
    int best = 0;
    ScanTaps(predictor, box, nullptr, [&](double, const LandingPredictor::Result& r) {
        if (LandsOn(r, box)) best = std::max(best, r.perfect ? 2 : 1);
        return best < 2;
    });
    return best;
}

}  // namespace

void AutoPlayer::PlanFor(const LandingPredictor& predictorIn, size_t target) {
    // The box after this one, if it is already on its way.
    const SceneObject* next = nullptr;
    double nextArrival = std::numeric_limits<double>::infinity();
    for (size_t b = 0; b < predictorIn.Boxes().size(); ++b) {
        const LandingPredictor::Mover& m = predictorIn.Boxes()[b];
        if (b == target || !m.moving || predictorIn.ArrivalAt(b) >= nextArrival) continue;
        nextArrival = predictorIn.ArrivalAt(b);
        next = m.object;
    }

    // Each tap is rated by how it lands on this box and whether the next box can still be
    // landed, perfectly or at all, from where it leaves the character: 0 knocked, 1 lands,
    // 2 lands with the next landable, 3 perfect with the next landable, 4 perfect with the
    // next perfectly landable.
    rated.clear();
    ScanTaps(predictorIn, target, next ? &after : nullptr,
             [&](double at, const LandingPredictor::Result& r) {
                 int tier = 0;
                 if (LandsOn(r, target)) {
                     int follow = 2;
                     if (next) {
                         size_t n = 0;
                         while (n < after.Boxes().size() && after.Boxes()[n].object != next) ++n;
                         if (n < after.Boxes().size()) follow = BestLanding(after, n);
                     }
                     tier = follow == 0 ? 1 : !r.perfect ? 2 : follow == 1 ? 3 : 4;
                 }
                 rated.push_back({at, tier});
                 return true;
             });

    const double unskilled = 1.0 - static_cast<double>(skill);
    const double now = predictorIn.Now();
    int bestTier = 0;
    double lastLanding = -1.0;
    for (const Rated& t : rated) {
        bestTier = std::max(bestTier, t.tier);
        if (t.tier > 0) lastLanding = t.at;
    }

    double tap = now;
    if (bestTier == 0) {
        // No tap lands on it: jump as it comes in, as a person would.
        tap = predictorIn.ArrivalAt(target) - 0.5 * predictorIn.JumpLength();
    } else if (plan.intent == Intent::Blunder) {
        // Too late: the box is already below the feet when the jump begins.
        tap = lastLanding + kPlanStep + plan.lateness;
    } else if (plan.intent == Intent::Aim) {
        // The longest run of the best-rated taps; down onto the box just after it has come
        // in, for the earliest landing leaves the most time for the next box, with a little
        // margin so that an early slip is a mere plain landing.
        Window best, run;
        constexpr double kApart = 1.5 * kPlanStep;
        for (const Rated& t : rated) {
            if (t.tier == bestTier && (run.Empty() || t.at - run.last < kApart)) {
                run.Add(t.at);
                if (best.Empty() || run.last - run.first > best.last - best.first) best = run;
            } else {
                run = {};
                if (t.tier == bestTier) run.Add(t.at);
            }
        }
        tap = best.first + std::min<double>(kAimMargin, 0.5 * (best.last - best.first)) +
              plan.noise * kAimNoise * unskilled;
    } else {
        // Sloppy: anywhere that lands, and keeps the next box landable when that can be had.
        const int floor = bestTier >= 2 ? 2 : 1;
        fine.clear();
        for (const Rated& t : rated)
            if (t.tier >= floor) fine.push_back(t.at);
        const size_t pick = std::min(
            fine.size() - 1, static_cast<size_t>(plan.spot * static_cast<float>(fine.size())));
        tap = fine[pick] + plan.noise * kSloppyNoise * unskilled;
    }
    plan.tapTime = std::max(now, tap);
    planSteps += predictorIn.Steps() + after.Steps();
}

void AutoPlayer::Tap(Scene& scene, Input& input, double instant) {
    ++taps;
    glm::vec2 at;
    if (!releasedNow && !input.PrimaryHeld() && FreePoint(scene, input, at)) {
        input.PressPrimary(at, instant);
        releasePending = true;
        releaseAt = at;
    } else {
        // A key press is a tap too, and never lands on the interface.
        input.PressOther(instant);
    }
}
bool AutoPlayer::FreePoint(Scene& scene, const Input& input, glm::vec2& out) const {
    const glm::vec2 screen = input.ScreenSize();
    const EventSystem* events = scene.Get<EventSystem>();
    for (const glm::vec2& spot : kTapSpots) {
        const glm::vec2 p = spot * screen;
        if (!events || !events->Raycast(p)) {
            out = p;
            return true;
        }
    }
    return false;
}

float AutoPlayer::Noise() {
    // The sum of four uniform draws, centred and scaled to unit variance.
    float sum = 0.0f;
    for (int i = 0; i < 4; ++i) sum += random.Value();
    return (sum - 2.0f) * std::sqrt(3.0f);
}

}  // namespace to

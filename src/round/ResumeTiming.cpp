#include "round/ResumeTiming.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/scene/Scene.h"
#include "play/Box.h"
#include "play/LandingPredictor.h"
#include "play/Spawner.h"

namespace to {

float ResumeTiming::ShiftFor(const Scene& scene, float dt) {
    LandingPredictor now;
    if (dt <= 0.0f || !now.Read(scene)) return 0.0f;
    const double start = now.Now();
    const double step = dt;
    const double jump = now.JumpLength();
    const double reach = start + kReactionSeconds;
    // A jump still under way at the pause ignores taps until it is over.
    const LandingPredictor::Jumper& jumper = now.Character();
    const double first = jumper.jumping ? std::min(reach, jumper.JumpOverAt()) : start;
    // Standing still, the coming box knocks the character off at `untapped.at`.
    const LandingPredictor::Result untapped =
        now.Predict(std::numeric_limits<double>::quiet_NaN(), start + 3.0);
    if (untapped.outcome != LandingPredictor::Outcome::Hit) return 0.0f;

    // Try every moment, a frame apart, the knock could be moved to within a jump's reach, keep
    // those for which both the first and the last tap land (the ones between do too), and take
    // the middle one: the farthest from both edges.
    std::vector<double> fair;
    LandingPredictor moved;
    std::vector<LandingPredictor::Mover> boxes;
    const int tries = static_cast<int>(std::ceil((kReactionSeconds + jump) / step)) + 4;
    for (int k = 1; k <= tries; ++k) {
        const double knockAt = start + k * step;
        const double shift = knockAt - untapped.at;
        boxes = now.Boxes();
        for (LandingPredictor::Mover& b : boxes)
            if (b.moving) b.progress -= static_cast<float>(shift);
        moved.Set(now.Character(), boxes);
        const double look = knockAt + jump + 4.0 * step;
        if (moved.Predict(first, look).outcome == LandingPredictor::Outcome::Land &&
            moved.Predict(reach, look).outcome == LandingPredictor::Outcome::Land)
            fair.push_back(shift);
    }
    if (fair.empty()) return 0.0f;
    return static_cast<float>(fair[fair.size() / 2]);
}

void ResumeTiming::Apply(Scene& scene, float seconds) {
    if (seconds == 0.0f) return;
    std::vector<Box*> boxes;
    scene.FindComponents(boxes);
    for (Box* b : boxes)
        if (b->inMove) b->journeyProgress -= seconds;
    if (Spawner* spawner = scene.FindComponent<Spawner>()) spawner->ShiftPending(seconds);
}

}  // namespace to

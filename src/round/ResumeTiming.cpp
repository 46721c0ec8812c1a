#include "round/ResumeTiming.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/Scene.h"
#include "play/Box.h"
#include "play/LandingPredictor.h"
#include "play/Spawner.h"

namespace to {

float ResumeTiming::ShiftFor(const Scene& scene, float dt) {
    LandingPredictor now;
    if (dt <= 0.0f || !now.Read(scene, dt)) return 0.0f;
    const int jump = now.JumpFrames();
    const int reach = static_cast<int>(std::ceil(kReactionSeconds / dt));
    // A jump still under way at the pause ignores taps until it is over.
    const LandingPredictor::Jumper& jumper = now.Character();
    const int first =
        jumper.jumping
            ? std::min(reach,
                       static_cast<int>(std::ceil((1.0f - jumper.jumpTime) * jumper.length / dt)))
            : 0;
    // Standing still, the coming box knocks the character off in frame `hit`.
    const int horizon = static_cast<int>(std::ceil(3.0f / dt));
    const LandingPredictor::Result untapped = now.Predict(-1, horizon);
    if (untapped.outcome != LandingPredictor::Outcome::Hit) return 0.0f;

    // Try every moment the knock could be moved to within a jump's reach, keep those for which
    // both the first and the last tap land (the ones between do too), and take the middle one:
    // the farthest from both edges.
    std::vector<int> fair;
    LandingPredictor moved;
    std::vector<LandingPredictor::Mover> boxes;
    for (int at = 1; at <= reach + jump + 4; ++at) {
        const int frames = at - untapped.frame;
        boxes = now.Boxes();
        for (LandingPredictor::Mover& b : boxes)
            if (b.moving) b.progress -= static_cast<float>(frames) * dt;
        moved.Set(now.Character(), boxes, dt);
        const int look = at + jump + 4;
        if (moved.Predict(first, look).outcome == LandingPredictor::Outcome::Land &&
            moved.Predict(reach, look).outcome == LandingPredictor::Outcome::Land)
            fair.push_back(frames);
    }
    if (fair.empty()) return 0.0f;
    return static_cast<float>(fair[fair.size() / 2]) * dt;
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

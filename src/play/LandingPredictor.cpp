/*
 * Simulates the character's jump against the moving boxes without touching the scene. Read or Set
 * fills a snapshot of the jumper and the movers; Predict then steps a copy of the jumper through
 * JumpSweep's events until a contact or the time limit, so many taps can be tried from one
 * snapshot. A landing can fill a second predictor, from which the next tap can be predicted in
 * turn.
 */
#include "play/LandingPredictor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/GameLayers.h"
#include "platform/core/Assert.h"
#include "platform/scene/Scene.h"
#include "play/Box.h"
#include "play/Character.h"
#include "play/Stack.h"

namespace to {

// On false the boxes are already emptied, but the jumper keeps its earlier state.
bool LandingPredictor::Read(const Scene& scene) {
    boxes.clear();
    const to::Character* c = scene.FindComponent<to::Character>();
    if (!c) return false;
    jumper = c->State(scene.ScaledTime());
    const int layer = scene.LayerIndex(GameLayers::Box);
    found.clear();
    scene.FindComponents(found);
    Mover m;
    for (Box* box : found)
        if (to::Character::ReadMover(*box, layer, m)) boxes.push_back(m);
    return true;
}

void LandingPredictor::Set(const Jumper& j, std::vector<Mover> movers) {
    jumper = j;
    boxes = std::move(movers);
}

double LandingPredictor::ArrivalAt(size_t box) const {
    TO_ASSERT(box < boxes.size(), "a box index of the movers last Set");
    const Mover& m = boxes[box];
    if (!m.moving) return jumper.time;
    // With 0.4 s of a 1.4 s journey done at instant 10.0, arrival is 11.0; a journey already over
    // gives the present.
    return std::max(jumper.time, m.progressAt + static_cast<double>(m.journey - m.progress));
}

double LandingPredictor::JumpLength() const {
    return jumper.length > 0.0f ? static_cast<double>(jumper.length) : 0.0;
}

LandingPredictor::Result LandingPredictor::Predict(double tapAt, double until,
                                                   LandingPredictor* after) const {
    Result result;
    if (!jumper.curve) return result;
    Jumper j = jumper;
    for (;;) {
        const JumpSweep::Event e = JumpSweep::Next(j, until, tapAt, stride);
        if (e.kind == JumpSweep::Kind::End) return result;
        if (e.kind == JumpSweep::Kind::Tap) {
            // NaN fails each comparison in Next, so the tap is spent; left in place, it would be
            // reported again without time advancing. A tap during a jump is spent too, without
            // effect.
            tapAt = std::numeric_limits<double>::quiet_NaN();
            if (!j.jumping) {
                j.jumping = true;
                j.startedAt = e.at;
                j.startY = j.position.y;
            }
            continue;
        }
        if (e.kind != JumpSweep::Kind::Grid) continue;
        ++steps;
        for (size_t b = 0; b < boxes.size(); ++b) {
            const BoxContact contact = JumpSweep::Meet(j, boxes[b], e.at);
            if (contact == BoxContact::Passing) continue;
            result.at = JumpSweep::ContactInstant(j, boxes[b], e.at, contact, stride);
            result.box = b;
            if (contact == BoxContact::Knocked) {
                result.outcome = Outcome::Hit;
                return result;
            }
            const glm::vec3 at = boxes[b].At(result.at);
            result.outcome = Outcome::Land;
            result.distance = std::hypot(at.x, at.z);
            result.perfect = result.distance < Stack::kPerfectDistance;
            if (after) {
                after->stride = stride;
                after->jumper = j;
                // The feet go exactly onto the box's top: centre 1.95 and half height 0.65 give
                // 2.6. The time stays at the grid instant, slightly after result.at.
                after->jumper.position = {j.position.x, at.y + boxes[b].halfHeight, 0.0f};
                after->jumper.lastY = after->jumper.position.y;
                after->jumper.jumping = false;
                after->boxes.clear();
                for (size_t o = 0; o < boxes.size(); ++o)
                    if (o != b) after->boxes.push_back(boxes[o]);
                // The landed box stands where it stopped; the others go on as they were.
            }
            return result;
        }
        // Updated only once all boxes are checked, as Meet compares the previous feet height with
        // the current one.
        j.lastY = j.position.y;
    }
}

}  // namespace to

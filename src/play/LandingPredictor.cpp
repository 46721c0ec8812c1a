#include "play/LandingPredictor.h"

#include <algorithm>
#include <cmath>

#include "data/GameTags.h"
#include "platform/core/Assert.h"
#include "platform/core/Curve.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "play/Box.h"
#include "play/Character.h"
#include "play/Stack.h"

namespace to {

bool LandingPredictor::Read(const Scene& scene, float frameDelta) {
    dt = frameDelta > 0.0f ? frameDelta : 1.0f / 60.0f;
    boxes.clear();
    const to::Character* c = scene.FindComponent<to::Character>();
    if (!c) return false;
    const Transform& t = c->Object().GetTransform();
    jumper.position = t.Position();
    jumper.lastPosition = c->lastPosition;
    jumper.jumping = c->isJumping;
    jumper.jumpTime = c->jumpTime;
    jumper.jumpStart = c->jumpStart;
    jumper.curve = &c->jumpCurve;
    jumper.length = c->jumpLength;

    tagged.clear();
    scene.FindAllWithTag(GameTags::Box, tagged);
    for (SceneObject* o : tagged) {
        const Box* box = o->GetComponent<Box>();
        const BoxCollider* collider = o->GetComponent<BoxCollider>();
        if (!box || !collider || !collider->IsActiveAndEnabled()) continue;
        Mover m;
        m.object = o;
        m.position = o->GetTransform().Position();
        m.collider = collider->WorldBox();
        m.collider.centre -= m.position;
        m.halfHeight = 0.5f * collider->Size().y;
        m.moving = box->inMove && box->IsActiveAndEnabled();
        m.start = box->startMarker;
        m.end = box->endMarker;
        m.progress = box->journeyProgress;
        m.journey = box->journeyTime;
        m.movement = &box->movement;
        boxes.push_back(m);
    }
    return true;
}

void LandingPredictor::Set(const Jumper& j, std::vector<Mover> movers, float frameDelta) {
    jumper = j;
    boxes = std::move(movers);
    dt = frameDelta > 0.0f ? frameDelta : 1.0f / 60.0f;
}

int LandingPredictor::FramesToArrival(size_t box) const {
    TO_ASSERT(box < boxes.size(), "a box index of the movers last Set");
    const Mover& m = boxes[box];
    if (!m.moving) return 0;
    return std::max(0, static_cast<int>(std::ceil((m.journey - m.progress) / dt)));
}

int LandingPredictor::JumpFrames() const {
    if (!(jumper.length > 0.0f)) return 1;
    return static_cast<int>(std::ceil(jumper.length / dt)) + 1;
}

glm::vec3 LandingPredictor::MovedTo(const Mover& box, float progress) {
    // The same expression as the box's own, so that a headless run is predicted to the bit.
    const float f = box.journey > 0.0f ? box.movement->Evaluate(progress / box.journey) : 1.0f;
    return box.start + (box.end - box.start) * Clamp01(f);
}

LandingPredictor::Result LandingPredictor::Predict(int tapFrame, int frames,
                                                   LandingPredictor* after) const {
    Result result;
    if (!jumper.curve) return result;
    glm::vec3 position = jumper.position;
    float lastY = jumper.lastPosition.y;
    bool jumping = jumper.jumping;
    float jumpTime = jumper.jumpTime;
    float jumpStart = jumper.jumpStart;

    at.resize(boxes.size());
    progress.resize(boxes.size());
    for (size_t b = 0; b < boxes.size(); ++b) {
        at[b] = boxes[b].position;
        progress[b] = boxes[b].progress;
    }

    const glm::vec3 queryHalf = to::Character::kQueryHalfExtents;
    for (int frame = 0; frame < frames; ++frame) {
        ++steps;
        // The character's frame: a tap starts a jump only while standing.
        if (frame == tapFrame && !jumping) {
            jumping = true;
            jumpTime = 0.0f;
            jumpStart = position.y;
        }
        if (jumping) {
            jumpTime = jumper.length > 0.0f ? jumpTime + dt / jumper.length : 1.0f;
            if (jumpTime >= 1.0f) jumping = false;
            jumpTime = std::clamp(jumpTime, 0.0f, 1.0f);
            position = {position.x, jumpStart + jumper.curve->Evaluate(jumpTime), 0.0f};
        }
        const OrientedBox query{position + glm::vec3(0.0f, to::Character::kQueryLift, 0.0f),
                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f), queryHalf};
        // Boxes are made after the character, so in each frame they move after its test: the
        // test sees where they stood at the end of the frame before.
        for (size_t b = 0; b < boxes.size(); ++b) {
            OrientedBox box = boxes[b].collider;
            box.centre += at[b];
            if (!query.Overlaps(box)) continue;
            const float top = at[b].y + boxes[b].halfHeight;
            if (lastY > top) {
                result.outcome = Outcome::Land;
                result.frame = frame;
                result.box = b;
                result.distance = std::hypot(at[b].x, at[b].z);
                result.perfect = result.distance < Stack::kPerfectDistance;
                if (after) {
                    // The rest of the landing frame: the character stands on the top, the
                    // landed box leaves the moving ones, the others still move this frame.
                    after->dt = dt;
                    after->jumper = jumper;
                    after->jumper.position = {position.x, at[b].y + boxes[b].halfHeight, 0.0f};
                    after->jumper.lastPosition = after->jumper.position;
                    after->jumper.jumping = false;
                    after->jumper.jumpTime = jumpTime;
                    after->jumper.jumpStart = jumpStart;
                    after->boxes.clear();
                    for (size_t o = 0; o < boxes.size(); ++o) {
                        if (o == b) continue;
                        Mover m = boxes[o];
                        if (m.moving) {
                            m.progress = progress[o] + dt;
                            m.position = MovedTo(m, m.progress);
                        } else {
                            m.position = at[o];
                        }
                        after->boxes.push_back(m);
                    }
                }
                return result;
            }
            if (position.y <= at[b].y) {
                result.outcome = Outcome::Hit;
                result.frame = frame;
                result.box = b;
                return result;
            }
        }
        lastY = position.y;
        for (size_t b = 0; b < boxes.size(); ++b) {
            if (!boxes[b].moving) continue;
            progress[b] += dt;
            at[b] = MovedTo(boxes[b], progress[b]);
        }
    }
    return result;
}

}  // namespace to

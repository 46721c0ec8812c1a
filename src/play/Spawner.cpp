#include "play/Spawner.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneAsset.h"
#include "play/Box.h"
#include "play/Stack.h"
#include "round/Game.h"

namespace to {

void Spawner::Fields(FieldVisitor& f) {
    f("debug", debug);
    f("box", box);
    f("coin", coin);
    f("stack", stack);
    f("game", game);
    f("spawnCoins", spawnCoins);
}

void Spawner::OnCreate() {
    spawnJob = Spawn();
}

void Spawner::OnStart() {
    if (!debug) return;
    numBoxes = 0;
    spwn = true;
    spwnIntroBox = true;
    StartRoutine(spawnJob);
}

void Spawner::StartSpawn(int count) {
    numBoxes = count;
    spwn = true;
    spwnIntroBox = true;
    // The routine only ends when it finds spawning off between two boxes; a new one then
    // starts from its first decision.
    if (spawnJob.Done()) spawnJob = Spawn();
    StartRoutine(spawnJob);
}

void Spawner::StopSpawn() {
    spwn = false;
    StopRoutine(spawnJob);
    std::vector<Box*> boxes;
    GetScene().FindComponents(boxes);
    for (Box* b : boxes) b->Stop();
    if (stack) stack->ResetCombo();
}

void Spawner::ShiftPending(float seconds) {
    if (!spwn || spawnJob.Done()) return;
    spawnJob.SetWaitLeft(spawnJob.WaitLeft() + static_cast<double>(seconds));
}

float Spawner::GapFor(float d, float r) {
    if (r < 20.0f + 30.0f * d) return 0.4f + LerpUnclamped(0.1f, 0.0f, d);
    if (r < 80.0f - 20.0f * d) return 0.6f + LerpUnclamped(0.1f, 0.0f, d);
    if (r < 90.0f - 10.0f * d) return 1.0f;
    return 0.3f + LerpUnclamped(0.1f, 0.0f, d);
}

glm::vec2 Spawner::TimingFor(float d, float r, float j, float lastJourney) {
    float w = GapFor(d, r) - 0.9f * j + 1.1f * lastJourney;
    if (w < 0.0f) {
        // Launch at once and shorten the journey by the missing time, so the arrival keeps
        // its place in the rhythm.
        j += w;
        w = 0.0f;
    }
    return {w, j};
}

glm::vec2 Spawner::CalculateSpawnTimeTimer() {
    if (spwnIntroBox) {
        spwnIntroBox = false;
        return kIntroTiming;
    }
    const int stacked = stack ? stack->NumBoxes : 0;
    const float d = std::min(1.0f, static_cast<float>(stacked) / 100.0f);
    Random& rng = Rng();
    const float r = rng.Range(0.0f, 100.0f);
    const float j = rng.Range(LerpUnclamped(1.0f, 0.6f, d), 1.4f);
    return TimingFor(d, r, j, lastTimers.y);
}

glm::vec2 Spawner::DirectionFor(int u) {
    int sum = 0;
    for (size_t i = 0; i < kDirections.size(); ++i) {
        sum += kDirectionWeights[i];
        if (sum > u) return kDirections[i];
    }
    return kDirections.back();
}

glm::vec2 Spawner::getDirection() {
    int total = 0;
    for (int w : kDirectionWeights) total += w;
    return DirectionFor(Rng().Range(0, total));
}

float Spawner::CoinChance(int stackSize) {
    return static_cast<float>(Clamp(stackSize + 50, 50, 150)) / 200.0f;
}

Random& Spawner::Rng() {
    return GetScene().Service<Random>();
}

Routine Spawner::Spawn() {
    for (;;) {
        if (!spwn) co_return;
        const glm::vec2 nextTimers = CalculateSpawnTimeTimer();
        const float journeyTime = nextTimers.y;
        // A wait of 0 would still hold the box for a frame; the rule wants it sent at once.
        if (nextTimers.x > 0.0f) co_await WaitSeconds{nextTimers.x};
        // A stop suspends the routine inside the wait above; starting it again lands here at
        // once and launches the box that was pending, with its old journey time.
        Launch(journeyTime);
        lastTimers = nextTimers;
        ++numBoxes;
    }
}

void Spawner::Launch(float journey) {
    Scene& scene = GetScene();
    const glm::vec2 dir = getDirection();
    const glm::vec3 at{dir.x, kFirstLevelY + static_cast<float>(numBoxes) * kLevelHeight, dir.y};
    SceneObject* copy = box.Instantiate(scene, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!copy) {
        LogError("Spawner: no box template to launch");
        return;
    }
    // Copies move by code only; the template keeps its body for the scene file's sake.
    if (RigidBody* body = copy->GetComponent<RigidBody>()) copy->RemoveComponent(*body);

    const int stackSize = game ? game->StackSize() : 0;
    if (spawnCoins && Rng().Range(0.0f, 1.0f) < CoinChance(stackSize) && coin) {
        if (SceneObject* c = coin.Instantiate(scene, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), copy)) {
            Transform& t = c->GetTransform();
            t.SetLocalPosition(coin.Desc()->position);
            t.SetLocalRotation(coin.Desc()->rotation);
            t.SetPosition(t.Position() + glm::vec3(0.0f, kCoinLift, 0.0f));
        }
    }
    if (Box* b = copy->GetComponent<Box>()) {
        b->MoveBox(journey, numBoxes + 1);
        // The wait ended at Now(), which may lie inside the frame: the box set off then.
        b->LaunchedAt(scene.Now());
    }
}

}  // namespace to

/*
 * Turns a landing into points, sound and effects. StackBox drives it: CountPoints judges the box's
 * position, updates combo and points and writes the round values, then the box joins the stack and
 * gets its blink and burst. The judgement has to come before a perfect box is moved onto the axis,
 * which would wipe out the offset being measured. The score effects, the game and the player are
 * each skipped when absent.
 */
#include "play/Stack.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/GameLayers.h"
#include "data/GameTags.h"
#include "fx/MaterialBlink.h"
#include "fx/ParticleFx.h"
#include "fx/ScoreEffects.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "play/Box.h"
#include "play/Character.h"
#include "round/Game.h"

namespace to {

void Stack::Fields(FieldVisitor& f) {
    f("height", height);
    f("scoreEffects", scoreEffects);
    f("game", game);
    f("NumBoxes", NumBoxes);
    f("comboEffect", comboEffect);
}

void Stack::OnStart() {
    sounds.Bind(Object(), {SoundEffect::Combo1, SoundEffect::Combo2, SoundEffect::Combo3,
                           SoundEffect::Combo4, SoundEffect::Combo5});
}

// A miss brings the combo to 0 and still earns 1 point; combos of 3 and 8 earn 3 and 5.
int Stack::PointsForCombo(int c) {
    return Clamp(c, 1, 5);
}

ComboTracker::Success Stack::CountPoints(const glm::vec3& boxPosition) {
    // Height plays no part: x 0.06 and z 0.08 give a distance of 0.1, which is perfect, while 0.12
    // and 0.16 give 0.2, which is not.
    const bool perfect = std::hypot(boxPosition.x, boxPosition.z) < kPerfectDistance;
    combo = perfect ? combo + 1 : 0;
    const int p = PointsForCombo(combo);
    points += p;
    const ComboTracker::Success s =
        perfect ? ComboTracker::Success::PERFECT : ComboTracker::Success::FAIL;

    if (Game* g = game.Get()) {
        g->SetCurrentCombo(combo);
        g->SetRoundScore(points);
        // Game::StartSpawn hands this count to the spawner as the level of the next box, so a
        // landing adds exactly one.
        g->SetStackSize(g->StackSize() + 1);
        g->SetJumps(g->Jumps() + 1);
        if (perfect) g->SetPerfectJumps(g->PerfectJumps() + 1);
    }
    if (ScoreEffects* fx = scoreEffects.Get()) fx->Show(s, p);

    // A longer combo sounds higher, up to the fifth clip.
    static constexpr SoundEffect kComboSounds[] = {SoundEffect::Combo1, SoundEffect::Combo2,
                                                   SoundEffect::Combo3, SoundEffect::Combo4,
                                                   SoundEffect::Combo5};
    if (combo > 0) sounds.Play(kComboSounds[std::min(combo, 5) - 1]);

    if (SceneObject* player = GetScene().FindWithTag(GameTags::Player))
        if (Character* c = player->GetComponent<Character>()) c->comboPoints = combo;
    return s;
}

void Stack::StackBox(SceneObject& go) {
    Transform& t = go.GetTransform();
    const ComboTracker::Success s = CountPoints(t.Position());
    t.SetParent(&GetTransform(), true);
    const int layer = GetScene().LayerIndex(GameLayers::Stack);
    if (layer >= 0) go.SetLayer(layer);
    // Taken before the centring below, which leaves y as it is, so the value still holds
    // afterwards.
    height = t.Position().y;
    go.SetTag(std::string(GameTags::Stack));
    // The spawner derives its difficulty from this count and reaches the maximum at 100.
    ++NumBoxes;
    if (Box* b = go.GetComponent<Box>()) b->SetSuccess(s);

    const bool perfect = s == ComboTracker::Success::PERFECT;
    if (MaterialBlink* blink = go.GetComponent<MaterialBlink>()) {
        if (perfect) {
            blink->time2 = 0.0f;
            blink->state = MaterialBlink::State::Perfect;
        } else {
            blink->state = MaterialBlink::State::Ok;
        }
    }
    if (perfect) t.SetPosition({0.0f, t.Position().y, 0.0f});

    const float y = t.Position().y;
    if (SceneObject* burst = comboEffect.Instantiate(GetScene(), glm::vec3(0.0f),
                                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
        burst->GetTransform().SetPosition({0.0f, y, 0.0f});
        if (ParticleFx* fx = burst->GetComponent<ParticleFx>()) {
            ParticleFx::WinType size = ParticleFx::WinType::Small;
            if (perfect) {
                // CountPoints has already written the new combo to the game, so the fifth perfect
                // landing in a row is the first to get the big burst.
                const int roundCombo = game ? game->CurrentCombo() : combo;
                size = roundCombo < 5 ? ParticleFx::WinType::Medium : ParticleFx::WinType::Big;
            }
            fx->addParticles(size);
        }
    }

    stackObjects.emplace_back(&go);
    // Each call adds one box, so removing one is enough: the eleventh pushes out the first. A
    // handle that is already empty is dropped all the same.
    if (stackObjects.size() > kMaxStackObjects) {
        if (SceneObject* oldest = stackObjects.front().Get()) GetScene().Destroy(*oldest);
        stackObjects.erase(stackObjects.begin());
    }
}

}  // namespace to

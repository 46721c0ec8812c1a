/*
 * Drives the character through a round: OnFrame turns a press into a jump, moves the body along
 * the jump curve, tests the boxes around it and records the position for the next frame's test. A
 * landing sets the feet on the box and collects its coins. A knock gives the body over to physics
 * and sets the dead flag, after which OnFrame only counts down to the round's end; Reset undoes
 * this for a continued round.
 */
#include "play/Character.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameLayers.h"
#include "fx/CharacterLook.h"
#include "fx/Haptics.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Animator.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "play/Box.h"
#include "play/BoxAppear.h"
#include "play/CameraMover.h"
#include "play/CoinCollect.h"
#include "play/Spawner.h"
#include "round/Game.h"

namespace to {
namespace {

// Null when there is no main camera or it carries no CameraMover, so callers check the result.
CameraMover* MainCameraMover(const Scene& scene) {
    Camera* cam = Camera::Main(scene);
    return cam ? cam->Object().GetComponent<CameraMover>() : nullptr;
}

}  // namespace

void Character::Fields(FieldVisitor& f) {
    f("anims", anims);
    f("game", game);
    f("jumpCurve", jumpCurve);
    f("jumpLength", jumpLength);
    f("startCube", startCube);
}

void Character::OnCreate() {
    if (CharacterLook* look = Object().GetComponentInChildren<CharacterLook>(true)) {
        look->skin = GameData::Skins().Current();
        look->UpdateSkin();
    }
    On("StartGame", [this] { StartGame(); });
}

void Character::OnStart() {
    sounds.Bind(Object(), {SoundEffect::Jump, SoundEffect::Land, SoundEffect::LandNoCombo,
                           SoundEffect::Death});
    if (anims) anims->Play("StartPan");
}

TapRating Character::RateLanding(int combo) {
    if (combo >= 5) return TapRating::Backflip;
    if (combo == 4) return TapRating::Barrelroll;
    if (combo == 3) return TapRating::Combo;
    return TapRating::Plain;
}

// The landing test comes first and looks only at the previous height, so a fast fall through the
// top still lands. For a box centred at 1 with half height 0.5, feet that were at 1.6 land even if
// they are now at 0.9; from 1.4 they are knocked at 1.0 and left alone at 1.2. Feet exactly at the
// top do not land, so a character resting on a box does not land on it again every frame.
BoxContact Character::ContactWith(float feetBefore, float feetNow, float boxCentre,
                                  float boxHalfHeight) {
    if (feetBefore > boxCentre + boxHalfHeight) return BoxContact::Landed;
    if (feetNow <= boxCentre) return BoxContact::Knocked;
    return BoxContact::Passing;
}

// The character leaves the ground first, and the start box slides in while the jump is under way.
void Character::StartGame() {
    if (anims) anims->Play("Idle");
    Jump();
    if (startCube)
        if (BoxAppear* appear = startCube->GetComponent<BoxAppear>()) appear->StartGame();
}

void Character::Jump() {
    jumpTime = 0.0f;
    // The curve gives heights relative to this one, so a jump from a higher box needs no other
    // curve.
    jumpStart = GetTransform().Position().y;
    isJumping = true;
    if (anims) {
        switch (RateLanding(comboPoints)) {
            case TapRating::Backflip:
                anims->Play("Backflip");
                break;
            case TapRating::Barrelroll:
                anims->Play("Barrelroll");
                break;
            case TapRating::Combo:
                anims->Play("Combo");
                break;
            case TapRating::Plain:
                break;
        }
    }
    sounds.Play(SoundEffect::Jump);
}

void Character::OnFrame() {
    Scene& scene = GetScene();
    if (dead) {
        // The timer stops once it reaches the delay, so GameRoundOver is called in a single frame
        // and not again until Reset clears the timer.
        if (deadTimer < kDeathDelay) {
            deadTimer += scene.Clock().DeltaTime();
            if (game && deadTimer >= kDeathDelay) game->GameRoundOver();
        }
        return;
    }

    const Input* input = scene.Get<Input>();
    // A press during a jump is dropped, not kept for the landing. A jump begun here already moves
    // the character in this same frame.
    if (game && game->CurrentGameState() == Game::GameState::game && !game->PlayHeld() && input &&
        input->AnyPressBegan() && !isJumping)
        Jump();

    Transform& t = GetTransform();
    if (isJumping) {
        // A scene without a jump length gets jumps that end at once rather than NaN heights.
        jumpTime = jumpLength > 0.0f ? jumpTime + scene.Clock().DeltaTime() / jumpLength : 1.0f;
        if (jumpTime >= 1.0f) {
            isJumping = false;
            sounds.Play(SoundEffect::Land);
        }
        // The last step usually overshoots: at 0.98, a frame of 0.016 s in a 0.5 s jump adds 0.032
        // and gives 1.012. Clamping reads the curve at its end instead of beyond it.
        jumpTime = std::clamp(jumpTime, 0.0f, 1.0f);
        t.SetPosition({t.Position().x, jumpStart + jumpCurve.Evaluate(jumpTime), 0.0f});
    }

    TestBoxes();
    // Recorded after the box test, so that ContactWith compares the last frame's height with this
    // one's; recorded earlier, both would be the same.
    lastPosition = t.Position();
}

void Character::TestBoxes() {
    Scene& scene = GetScene();
    PhysicsWorld* world = scene.Get<PhysicsWorld>();
    if (!world) return;
    Transform& t = GetTransform();
    world->OverlapBox(t.Position() + glm::vec3(0.0f, kQueryLift, 0.0f), kQueryHalfExtents,
                      glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                      PhysicsWorld::LayerMask(scene, {GameLayers::Box}), found);
    // The query's result is copied into Refs: a landing reparents and a knock stops boxes,
    // and either may change what the raw pointers point at.
    hits.assign(found.begin(), found.end());
    for (const Ref<BoxCollider>& hit : hits) {
        BoxCollider* collider = hit.Get();
        // Handling an earlier hit in this loop may have left this reference empty.
        if (!collider) continue;
        SceneObject& boxObject = collider->Object();
        BoxCollider* own = boxObject.GetComponent<BoxCollider>();
        const float h = 0.5f * (own ? own->Size().y : collider->Size().y);
        const BoxContact contact =
            ContactWith(lastPosition.y, t.Position().y, boxObject.GetTransform().Position().y, h);
        if (contact == BoxContact::Landed) {
            if (Box* box = boxObject.GetComponent<Box>()) box->Stack();
            // The box's position is read again after Stack(), so the feet go to the top of the box
            // where it now stands. Hits later in the loop are judged by this new height but still
            // by the old lastPosition.
            t.SetPosition({t.Position().x, boxObject.GetTransform().Position().y + h, 0.0f});
            isJumping = false;
            // Read after Stack(), so that any change to the combo made by joining the stack counts
            // for this landing's sound and buzz.
            const bool perfect = game && game->CurrentCombo() != 0;
            sounds.Play(perfect ? SoundEffect::Land : SoundEffect::LandNoCombo);
            if (perfect) Haptics::Buzz(scene, Haptics::kPerfectMs);
            CollectCoins(boxObject);
        } else if (contact == BoxContact::Knocked) {
            Die(boxObject.GetTransform().Position());
            // One knock is enough: a second box in the same frame must not push the character
            // again, play the death sound twice or stop the spawner twice.
            return;
        }
    }
}

// Works in two passes: it gathers one collider for each coin under the box, then asks the physics
// world which coin colliders the character overlaps and settles every gathered coin as touched or
// missed. It runs after the feet have been set on the box, so the query uses the landed position.
void Character::CollectCoins(SceneObject& box) {
    Scene& scene = GetScene();
    coins.clear();
    box.GetComponentsInChildren(coins);
    coinColliders.clear();
    for (CoinCollect* c : coins)
        for (const Transform* child : c->Object().GetTransform().Children()) {
            // A destroyed child can still be listed under its parent and must not supply the
            // collider.
            if (child->Object().IsDestroyed()) continue;
            if (BoxCollider* bc = child->Object().GetComponentInChildren<BoxCollider>(true)) {
                coinColliders.emplace_back(bc);
                break;
            }
        }
    if (coinColliders.empty()) return;

    touching.clear();
    if (PhysicsWorld* world = scene.Get<PhysicsWorld>())
        world->OverlapBox(GetTransform().Position() + glm::vec3(0.0f, kQueryLift, 0.0f),
                          kQueryHalfExtents, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                          PhysicsWorld::LayerMask(scene, {GameLayers::Coin}), touching);

    for (const Ref<BoxCollider>& ref : coinColliders) {
        BoxCollider* c = ref.Get();
        if (!c) continue;
        // The overlap query has already run, so changing the layer cannot affect this result.
        // Missed coins change layer too.
        c->Object().SetLayer(0);
        // The coin is looked up on the direct parent of the collider's object; when that parent
        // has no CoinCollect, the coin is neither collected nor credited.
        SceneObject* coinRoot = c->Object().Parent();
        CoinCollect* collect = coinRoot ? coinRoot->GetComponent<CoinCollect>() : nullptr;
        if (!collect) continue;
        const bool touched = std::find(touching.begin(), touching.end(), c) != touching.end();
        // Missed coins are told as well, with false; only touched ones add a credit.
        collect->Collect(touched, Object());
        if (touched && game) game->SetCredits(game->Credits() + 1);
    }
}

// Disables the animator, frees the body and pushes it away from the box. With the character at (0,
// 3, 0) and the box at (2, 3, 0), the push is 20 along negative x, plus 15 upwards.
void Character::Die(const glm::vec3& p) {
    if (anims) anims->SetEnabled(false);
    dead = true;
    glm::vec3 dir = GetTransform().Position() - p;
    // A box centred exactly on the character has no direction to push from: push upwards.
    dir = glm::length(dir) > 1e-6f ? glm::normalize(dir) : glm::vec3(0.0f, 1.0f, 0.0f);
    if (RigidBody* body = Object().GetComponent<RigidBody>()) {
        // Reset freezes the body on every axis, so the constraints are lifted before the pushes.
        body->SetConstraints(0);
        body->AddForceAtPosition(dir * kKnockAway, p, ForceMode::VelocityChange);
        body->AddForce(glm::vec3(0.0f, kKnockUp, 0.0f), ForceMode::VelocityChange);
        body->SetUseGravity(true);
    }
    sounds.Play(SoundEffect::Death);
    Haptics::Buzz(GetScene(), Haptics::kKnockMs);
    if (CameraMover* cam = MainCameraMover(GetScene())) cam->PlayerDied();
    if (game)
        if (Spawner* spawner = game->spawner.Get()) spawner->StopSpawn();
}

// Undoes Die step by step: animator on, timer and flag cleared, body still and frozen again. The
// velocities are zeroed so that nothing of the knock carries over into the continued round.
void Character::Reset(const glm::vec3& pos) {
    if (anims) anims->SetEnabled(true);
    isJumping = false;
    deadTimer = 0.0f;
    dead = false;
    lastPosition = glm::vec3(0.0f);
    Transform& t = GetTransform();
    t.SetPosition(pos);
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (RigidBody* body = Object().GetComponent<RigidBody>()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetConstraints(RigidBody::kFreezeAll);
        body->SetUseGravity(false);
    }
    const int layer = GetScene().LayerIndex(GameLayers::Character);
    // A negative index means the scene has no such layer, and the object then keeps the one it
    // has.
    if (layer >= 0) Object().SetLayer(layer);
    if (CameraMover* cam = MainCameraMover(GetScene())) cam->ResetOnStack();
}

}  // namespace to

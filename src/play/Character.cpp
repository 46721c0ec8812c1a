/*
 * Runs the player's jump and its meetings with boxes by sweeping each live frame through a series
 * of instants instead of testing once at its end. Sweep copies the jump state and the boxes, lets
 * JumpSweep hand out the next event, and writes the state back when the character survives. A
 * landing stacks the box and collects its coins; a knock releases the body to physics and starts
 * the countdown to the end of the round. Contacts run inside an instant scope, so code that asks
 * the scene for Now() sees the moment of contact.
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

// Null when there is no main camera or it carries no mover; callers have to test the result.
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

// Combos of 5 and more share the top rating, so 7 still gives Backflip, while 0 to 2 give Plain,
// for which JumpAt starts no animation.
TapRating Character::RateLanding(int combo) {
    if (combo >= 5) return TapRating::Backflip;
    if (combo == 4) return TapRating::Barrelroll;
    if (combo == 3) return TapRating::Combo;
    return TapRating::Plain;
}

// With a box centred at 3.0 and half a unit high each way, feet that were at 3.6 land. Feet that
// were at 3.4 are knocked if now at 2.9 and pass if now at 3.2. The landing is tested first, so
// feet that drop from above the top to below the centre in one step still land. Feet exactly level
// with the top do not count as above it.
BoxContact Character::ContactWith(float feetBefore, float feetNow, float boxCentre,
                                  float boxHalfHeight) {
    // Heights are compared from the box's centre: the difference of two nearby floats is exact,
    // while a top worked out high up the stack rounds by a ten-thousandth of a unit and could
    // disagree with the query, which measures from the box too.
    if (feetBefore - boxCentre > boxHalfHeight) return BoxContact::Landed;
    if (feetNow - boxCentre <= 0.0f) return BoxContact::Knocked;
    return BoxContact::Passing;
}

void Character::StartGame() {
    if (anims) anims->Play("Idle");
    Jump();
    if (startCube)
        if (BoxAppear* appear = startCube->GetComponent<BoxAppear>()) appear->StartGame();
}

void Character::Jump() {
    JumpAt(GetScene().Now());
}

// The starting height is read from the transform, so a caller that works on a copy of the position
// must store it there first, as Sweep does. The animation follows the combo of the landing before
// this jump.
void Character::JumpAt(double instant) {
    jumpTime = 0.0f;
    jumpStart = GetTransform().Position().y;
    jumpStartedAt = instant;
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
        // Once the timer has reached the delay this block is skipped, so the round is ended a
        // single time per knock; Reset sets the timer back to zero.
        if (deadTimer < kDeathDelay) {
            // Counted from the knock's own instant, and the round is over at the instant the two
            // seconds are up: what comes next (the offer and its grace) starts there too.
            deadTimer = static_cast<float>(scene.ScaledTime() - knockedAt);
            // For a knock at 10.0 and a frame at 12.01 the timer reads 2.01, yet the round ends at
            // instant 12.0.
            if (game && deadTimer >= kDeathDelay) {
                Scene::InstantScope over(scene, knockedAt + kDeathDelay);
                game->GameRoundOver();
            }
        }
        return;
    }

    const Input* input = scene.Get<Input>();
    // A press counts only in a running game whose play is not held; otherwise the sweep gets NaN,
    // which stands for no tap.
    const bool tapped = game && game->CurrentGameState() == Game::GameState::game &&
                        !game->PlayHeld() && input && input->AnyPressBegan();
    Sweep(tapped ? scene.InFrame(input->PressInstant()) : std::numeric_limits<double>::quiet_NaN());
}

// Works on the copy j from the last frame's end to this one's. The members are written back after
// the loop only if the character is still alive, since TestBoxes has already stored the state of a
// knock.
void Character::Sweep(double tapAt) {
    Scene& scene = GetScene();
    Transform& t = GetTransform();
    const double from = scene.FrameStartTime();
    const double until = scene.ScaledTime();
    // A new character, or one put back after a while, starts sweeping at this frame.

    JumpSweep::Jumper j = State(from);
    ReadBoxes();

    bool alive = true;
    while (alive) {
        const JumpSweep::Event e = JumpSweep::Next(j, until, tapAt);
        if (e.kind == JumpSweep::Kind::End) break;
        switch (e.kind) {
            case JumpSweep::Kind::JumpOver:
                sounds.Play(SoundEffect::Land);
                break;
            case JumpSweep::Kind::Tap:
                // Presses during a jump are ignored; one after it ran out jumps again.
                tapAt = std::numeric_limits<double>::quiet_NaN();
                if (!j.jumping) {
                    // JumpAt takes the jump's base from the transform, which still holds an older
                    // place until this line. The copy then repeats what JumpAt set in the members,
                    // because the rest of the sweep reads j and would otherwise overwrite the new
                    // jump at the end.
                    t.SetPosition(j.position);
                    JumpAt(e.at);
                    j.jumping = true;
                    j.startedAt = e.at;
                    j.startY = j.position.y;
                }
                break;
            case JumpSweep::Kind::Grid:
                alive = TestBoxes(j, e.at);
                // Updated after the test, which needs the height of the previous grid instant to
                // tell a landing from a knock.
                j.lastY = j.position.y;
                break;
            case JumpSweep::Kind::End:
                break;
        }
    }
    if (!alive) return;
    t.SetPosition(j.position);
    isJumping = j.jumping;
    jumpStart = j.startY;
    jumpStartedAt = j.startedAt;
    jumpTime = j.jumping ? j.JumpTime(until) : 1.0f;
    sweptGrid = j.grid;
    // Stores the height at the last grid instant, not the one at the frame's end, so that the next
    // frame's first test compares neighbouring grid instants.
    lastPosition = {j.position.x, j.lastY, j.position.z};
}

JumpSweep::Jumper Character::State(double instant) const {
    JumpSweep::Jumper j;
    j.position = GetTransform().Position();
    j.lastY = lastPosition.y;
    j.jumping = isJumping;
    j.startedAt = jumpStartedAt;
    j.startY = jumpStart;
    j.time = instant;
    // A new character, or one put back after a while, starts sweeping at this instant.
    const int64_t first = JumpSweep::GridBefore(instant);
    // A stored step within one of the expected step is kept, so the sweep resumes where it
    // stopped. If 500 is expected, 499 to 501 are kept, while 498 or the initial minimum is
    // replaced by 500.
    j.grid = sweptGrid < first - 1 || sweptGrid > first + 1 ? first : sweptGrid;
    j.curve = &jumpCurve;
    j.length = jumpLength;
    return j;
}

// Copies the box's journey so that its place can be worked out at any instant of the sweep. The
// curve is only pointed to, so the result must not be used after the box is gone. On false the
// output is left untouched.
bool Character::ReadMover(Box& box, int boxLayer, JumpSweep::Mover& m) {
    SceneObject& o = box.Object();
    const BoxCollider* collider = o.GetComponent<BoxCollider>();
    if (o.Layer() != boxLayer || !collider || !collider->IsActiveAndEnabled()) return false;
    m.object = &o;
    m.position = o.GetTransform().Position();
    m.collider = collider->WorldBox();
    // The centre becomes an offset from the box's position, so it stays valid while the box
    // travels.
    m.collider.centre -= m.position;
    m.halfHeight = 0.5f * collider->Size().y;
    m.moving = box.inMove && box.IsActiveAndEnabled();
    m.start = box.startMarker;
    m.end = box.endMarker;
    m.progress = box.journeyProgress;
    m.progressAt = box.movedAt;
    m.journey = box.journeyTime;
    m.movement = &box.movement;
    return true;
}

// Both lists grow together, so one index names the same box in each. They are read once per sweep
// and do not follow a box that is stacked later in the frame, which is why TestBoxes checks the
// live layer again.
void Character::ReadBoxes() {
    Scene& scene = GetScene();
    movers.clear();
    moverBoxes.clear();
    const int layer = scene.LayerIndex(GameLayers::Box);
    boxes.clear();
    scene.FindComponents(boxes);
    JumpSweep::Mover m;
    for (Box* box : boxes) {
        if (!ReadMover(*box, layer, m)) continue;
        movers.push_back(m);
        moverBoxes.emplace_back(box);
    }
}

// A landing updates j and goes on to the remaining boxes, while a knock ends the test and the
// sweep.
bool Character::TestBoxes(JumpSweep::Jumper& j, double at) {
    Scene& scene = GetScene();
    Transform& t = GetTransform();
    const int layer = scene.LayerIndex(GameLayers::Box);
    for (size_t i = 0; i < movers.size(); ++i) {
        Box* box = moverBoxes[i].Get();
        // Landed on already in this frame (it is on the stack's layer now), or gone.
        if (!box || box->Object().Layer() != layer) continue;
        const JumpSweep::Mover& m = movers[i];
        const BoxContact contact = JumpSweep::Meet(j, m, at);
        if (contact == BoxContact::Passing) continue;
        const double began = JumpSweep::ContactInstant(j, m, at, contact);
        // Everything the contact sets off (the box stopping, the judgement, a knock's stop of
        // every box) happens at the instant it began.
        Scene::InstantScope instant(scene, began);
        SceneObject& boxObject = box->Object();
        if (contact == BoxContact::Landed) {
            // Stacking comes before the lines below, which read the height the box ends up at and
            // the combo. A box left at height 2.0 with a half height of 0.5 puts the feet at 2.5.
            box->Stack();
            j.position = {j.position.x, boxObject.GetTransform().Position().y + m.halfHeight, 0.0f};
            j.jumping = false;
            t.SetPosition(j.position);
            const bool perfect = game && game->CurrentCombo() != 0;
            sounds.Play(perfect ? SoundEffect::Land : SoundEffect::LandNoCombo);
            if (perfect) Haptics::Buzz(scene, Haptics::kPerfectMs);
            CollectCoins(boxObject);
        } else {
            // The feet go back to their height at the moment of contact, which Die needs for the
            // direction of the push. The state is stored here because Sweep returns without doing
            // so after a knock.
            j.position.y = j.YAt(began);
            t.SetPosition(j.position);
            isJumping = j.jumping;
            lastPosition = {j.position.x, j.lastY, j.position.z};
            // One knock is enough: a second box at the same instant must not push the character
            // again, play the death sound twice or stop the spawner twice.
            Die(box->PositionAt(began));
            return false;
        }
    }
    return true;
}

// Gathers one collider for each coin on the landed box, asks physics which of them the character
// touches, then settles all of them. It relies on the character already standing on the box, as
// the query is placed from its transform.
void Character::CollectCoins(SceneObject& box) {
    Scene& scene = GetScene();
    coins.clear();
    box.GetComponentsInChildren(coins);
    coinColliders.clear();
    for (CoinCollect* c : coins)
        for (const Transform* child : c->Object().GetTransform().Children()) {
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
        // Leaving the coin layer has to wait until the query above has run, since that looks only
        // at this layer. From here on such a query no longer finds the coin.
        c->Object().SetLayer(0);
        SceneObject* coinRoot = c->Object().Parent();
        CoinCollect* collect = coinRoot ? coinRoot->GetComponent<CoinCollect>() : nullptr;
        if (!collect) continue;
        const bool touched = std::find(touching.begin(), touching.end(), c) != touching.end();
        // Coins out of reach are told as well, with false, but only touched ones add a credit.
        collect->Collect(touched, Object());
        if (touched && game) game->SetCredits(game->Credits() + 1);
    }
}

// Expects the scene's Now() to be the contact instant, as the round's end is counted from it. With
// the character at (0, 3, 0) and the box at (1, 3, 0) the push is 20 along negative x, plus 15
// upwards.
void Character::Die(const glm::vec3& p) {
    if (anims) anims->SetEnabled(false);
    dead = true;
    knockedAt = GetScene().Now();
    glm::vec3 dir = GetTransform().Position() - p;
    // A box centred exactly on the character has no direction to push from: push upwards.
    dir = glm::length(dir) > 1e-6f ? glm::normalize(dir) : glm::vec3(0.0f, 1.0f, 0.0f);
    if (RigidBody* body = Object().GetComponent<RigidBody>()) {
        // Reset freezes the body completely, so the constraints must be lifted for the pushes to
        // move it.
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

// Undoes what Die changed: animator, timer, motion, constraints and gravity. The combo and the
// swept step are left alone; State picks a fresh step if the old one is too far back.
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
    // A negative index means the layer was not found, and the object then keeps the layer it has.
    if (layer >= 0) Object().SetLayer(layer);
    if (CameraMover* cam = MainCameraMover(GetScene())) cam->ResetOnStack();
}

}  // namespace to

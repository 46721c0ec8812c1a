// Rigid bodies: gravity, resting on boxes, constraints, pushes at a point, removal at run time.
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsScene.h"

namespace to {
namespace {

using test::AboutAxis;
using test::Names;

constexpr float kG = 9.81f;
constexpr float kStep = FrameClock::kFixedStep;

class RigidBodyTest : public ::testing::Test, protected test::PhysicsScene {
  protected:
    glm::vec3 Pos(const Component& c) const { return c.GetTransform().Position(); }
    // How far the body has turned from its start, in degrees.
    float TurnDegrees(const Component& c) const {
        return glm::degrees(glm::angle(c.GetTransform().Rotation()));
    }
};

TEST_F(RigidBodyTest, GravityPullsEachStepAndCanBeSwitchedOff) {
    RigidBody& body = AddBody("ball", {0, 10, 0});
    Steps(50);
    // One semi-implicit step of 0.02 s at a time: v = g t, and the fall is g dt² n(n+1)/2.
    EXPECT_NEAR(body.Velocity().y, -kG * 50 * kStep, 1e-3f);
    EXPECT_NEAR(Pos(body).y, 10 - kG * kStep * kStep * 50 * 51 / 2, 1e-3f);

    body.SetUseGravity(false);
    body.SetVelocity(glm::vec3(0));
    const glm::vec3 held = Pos(body);
    Steps(50);
    EXPECT_EQ(Pos(body), held);
    EXPECT_EQ(body.Velocity(), glm::vec3(0));
}

struct RestCase {
    const char* what;
    glm::vec3 scale;   // of the falling body's object
    glm::vec3 center;  // of its collider
    float restY;       // where its object's origin comes to rest on the floor's top (y = 0.5)
};

class RestingBodies : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestingBodies, ADroppedBoxComesToRestOnTopOfAStaticBox) {
    const RestCase& c = GetParam();
    test::PhysicsScene p;
    p.AddBox("floor", {0, 0, 0}, {4, 1, 4});
    RigidBody& body = p.AddBody("crate", {0.3f, 4, 0.2f});
    body.GetTransform().SetLocalScale(c.scale);
    body.Object().GetComponent<BoxCollider>()->SetCenter(c.center);
    p.Frames(180);
    const glm::vec3 at = body.GetTransform().Position();
    EXPECT_NEAR(at.y, c.restY, 0.02f) << c.what;
    EXPECT_NEAR(at.x, 0.3f, 0.02f) << c.what;
    EXPECT_LT(glm::length(body.Velocity()), 0.05f) << c.what;
    EXPECT_LT(glm::degrees(glm::angle(body.GetTransform().Rotation())), 1.0f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestingBodies,
    ::testing::Values(RestCase{"unit box", glm::vec3(1), {}, 1.0f},
                      RestCase{"tall by scale", {1, 2, 1}, {}, 1.5f},
                      RestCase{"origin at its feet", glm::vec3(1), {0, 0.5f, 0}, 0.5f},
                      RestCase{"feet and scale", {1, 2, 1}, {0, 0.5f, 0}, 0.5f}),
    test::CaseName());

TEST_F(RigidBodyTest, BodiesLandOnBoxesWhereCodeHasMovedThem) {
    BoxCollider& floor = AddBox("floor", {0, 0, 0}, {2, 1, 2});
    RigidBody& overOld = AddBody("overOld", {0, 3, 0});
    RigidBody& overNew = AddBody("overNew", {10, 3, 0});
    Frames(2);
    floor.GetTransform().SetPosition({10, 0, 0});
    Frames(120);
    EXPECT_NEAR(Pos(overNew).y, 1.0f, 0.02f);
    EXPECT_LT(Pos(overOld).y, -5.0f);
}

// A box resized while bodies rest on it (a landed box bouncing) must carry them at its new top,
// whether the collider's size or its object's scale changes, growing or shrinking.
TEST_F(RigidBodyTest, BodiesRestOnTheNewTopOfAResizedBox) {
    BoxCollider& bySize = AddBox("bySize", {0, 0, 0}, {2, 1, 2});
    BoxCollider& byScale = AddBox("byScale", {10, 0, 0}, {2, 1, 2});
    RigidBody& onSize = AddBody("onSize", {0, 3, 0});
    RigidBody& onScale = AddBody("onScale", {10, 3, 0});
    Frames(120);
    ASSERT_NEAR(Pos(onSize).y, 1.0f, 0.02f);
    ASSERT_NEAR(Pos(onScale).y, 1.0f, 0.02f);

    bySize.SetSize({2, 3, 2});
    byScale.GetTransform().SetLocalScale({1, 3, 1});
    Frames(120);
    EXPECT_NEAR(Pos(onSize).y, 2.0f, 0.05f);
    EXPECT_NEAR(Pos(onScale).y, 2.0f, 0.05f);
    EXPECT_EQ(Overlap({0, 1.2f, 0}, glm::vec3(0.1f), glm::quat(1, 0, 0, 0), Mask({"Default"})),
              (Names{"bySize"}));

    bySize.SetSize({2, 0.5f, 2});
    byScale.GetTransform().SetLocalScale({1, 0.5f, 1});
    Frames(120);
    EXPECT_NEAR(Pos(onSize).y, 0.75f, 0.05f);
    EXPECT_NEAR(Pos(onScale).y, 0.75f, 0.05f);
}

TEST_F(RigidBodyTest, ABodyMovedByCodeGoesOnFromThereWithItsVelocity) {
    RigidBody& body = AddBody("ball", {0, 10, 0});
    Steps(10);
    const float vy = body.Velocity().y;
    body.GetTransform().SetPosition({5, 20, 0});
    Steps(1);
    EXPECT_NEAR(Pos(body).x, 5.0f, 1e-5f);
    EXPECT_NEAR(Pos(body).y, 20 + (vy - kG * kStep) * kStep, 1e-4f);
}

TEST_F(RigidBodyTest, ADisabledColliderDoesNotCollide) {
    BoxCollider& floor = AddBox("floor", {0, 0, 0}, {4, 1, 4});
    BoxCollider& under = AddBox("under", {10, 0, 0}, {4, 1, 4});
    RigidBody& falling = AddBody("falling", {0, 3, 0});
    RigidBody& resting = AddBody("resting", {10, 1, 0});
    floor.SetEnabled(false);
    Frames(60);
    EXPECT_LT(Pos(falling).y, -1.0f);

    // Long at rest, the body sleeps; taking the box away from under it must still drop it.
    Frames(300);
    EXPECT_NEAR(Pos(resting).y, 1.0f, 0.02f);
    under.SetEnabled(false);
    Frames(60);
    EXPECT_LT(Pos(resting).y, -1.0f);
}

TEST_F(RigidBodyTest, ATriggerIsFoundByQueriesButNothingLandsOnIt) {
    BoxCollider& trigger = AddBox("trigger", {0, 0, 0}, {4, 1, 4});
    trigger.isTrigger = true;
    RigidBody& falling = AddBody("falling", {0, 3, 0});
    Frames(60);
    EXPECT_LT(Pos(falling).y, -1.0f);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}, 20, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &trigger);
}

struct FreezeCase {
    const char* what;
    uint32_t constraints;
    glm::vec3 push;        // velocity change
    glm::vec3 pushOffset;  // from the centre of mass
    glm::vec3 moves;       // 1 where the position must change
    bool turns;
    bool inWall;  // starts overlapping a static box
};

class Constraints : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(Constraints, FrozenAxesStayPutAndFreeOnesMove) {
    const FreezeCase& c = GetParam();
    test::PhysicsScene p;
    // A frozen body that starts inside a static box is not pushed out of it.
    if (c.inWall) p.AddBox("wall", {0.8f, 0, 0});
    RigidBody& body = p.AddBody("body", {0, 0, 0});
    body.SetConstraints(c.constraints);
    EXPECT_EQ(body.Constraints(), c.constraints);
    body.AddForceAtPosition(c.push, body.WorldCenterOfMass() + c.pushOffset);
    const glm::vec3 start = body.GetTransform().Position();
    p.Steps(25);
    const glm::vec3 moved = body.GetTransform().Position() - start;
    for (int i = 0; i < 3; ++i) {
        if (c.moves[i] != 0.0f)
            EXPECT_GT(std::abs(moved[i]), 0.1f) << c.what << " axis " << i;
        else
            EXPECT_EQ(moved[i], 0.0f) << c.what << " axis " << i;
    }
    const float turned = glm::degrees(glm::angle(body.GetTransform().Rotation()));
    if (c.turns)
        EXPECT_GT(turned, 5.0f) << c.what;
    else
        EXPECT_NEAR(turned, 0.0f, 1e-3f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Constraints,
    ::testing::Values(
        FreezeCase{
            "all frozen", RigidBody::kFreezeAll, {0, 0, 3}, {0, 0.5f, 0}, {0, 0, 0}, false, true},
        FreezeCase{"height frozen",
                   RigidBody::kFreezePositionY | RigidBody::kFreezePositionX,
                   {0, 0, 3},
                   {},
                   {0, 0, 1},
                   false,
                   false},
        FreezeCase{"rotation frozen",
                   RigidBody::kFreezeRotation | RigidBody::kFreezePositionX,
                   {0, 0, 3},
                   {0, 0.5f, 0},
                   {0, 1, 1},
                   false,
                   true},
        FreezeCase{"only x frozen",
                   RigidBody::kFreezePositionX,
                   {0, 0, 3},
                   {0, 0.5f, 0},
                   {0, 1, 1},
                   true,
                   false}),
    test::CaseName());

TEST_F(RigidBodyTest, FreezingDropsVelocityAndClearingReleases) {
    RigidBody& body = AddBody("body", {0, 5, 0});
    body.FreezeAll();
    body.SetUseGravity(false);
    body.SetVelocity({1, 2, 3});
    body.SetAngularVelocity({1, 2, 3});
    EXPECT_EQ(body.Velocity(), glm::vec3(0));
    EXPECT_EQ(body.AngularVelocity(), glm::vec3(0));

    // Frozen, the body goes where code puts it and stays there.
    body.GetTransform().SetPosition({1, 6, 0});
    Frames(30);
    EXPECT_EQ(Pos(body), glm::vec3(1, 6, 0));

    body.ClearConstraints();
    body.SetUseGravity(true);
    Frames(30);
    EXPECT_LT(Pos(body).y, 5.5f);
    EXPECT_EQ(body.Constraints(), 0u);
}

struct PushCase {
    const char* what;
    float mass;
    ForceMode mode;
    glm::vec3 offset;  // of the point pushed, from the centre
    glm::vec3 dv;      // expected change of velocity
    glm::vec3 dw;      // expected change of angular velocity
};

class Pushes : public ::testing::TestWithParam<PushCase> {};

TEST_P(Pushes, APushOffTheCentreMakesTheBodySpin) {
    // A unit cube has inertia m/6 about each axis. Pushing (1, 0, 0) half a unit above the
    // centre: the impulse J = m (1, 0, 0) as a velocity change, and the spin I⁻¹ (r × J).
    const PushCase& c = GetParam();
    test::PhysicsScene p;
    RigidBody& body = p.AddBody("body", {0, 2, 0});
    body.SetMass(c.mass);
    body.SetUseGravity(false);
    p.Steps(1);
    body.AddForceAtPosition({1, 0, 0}, body.WorldCenterOfMass() + c.offset, c.mode);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(body.Velocity()[i], c.dv[i], 1e-4f) << c.what;
        EXPECT_NEAR(body.AngularVelocity()[i], c.dw[i], 1e-4f) << c.what;
    }
    p.Steps(10);
    // Turned about z by the spin for 0.2 s.
    const glm::vec3 side = body.GetTransform().Rotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(std::atan2(side.y, side.x), c.dw.z * 10 * kStep, 1e-3f) << c.what;
    EXPECT_NEAR(body.GetTransform().Position().x, c.dv.x * 10 * kStep, 1e-4f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pushes,
    ::testing::Values(
        PushCase{
            "velocity change", 1, ForceMode::VelocityChange, {0, 0.5f, 0}, {1, 0, 0}, {0, 0, -3}},
        PushCase{"heavier, same change",
                 4,
                 ForceMode::VelocityChange,
                 {0, 0.5f, 0},
                 {1, 0, 0},
                 {0, 0, -3}},
        PushCase{"impulse on a heavy body",
                 4,
                 ForceMode::Impulse,
                 {0, 0.5f, 0},
                 {0.25f, 0, 0},
                 {0, 0, -0.75f}},
        PushCase{"at the centre", 1, ForceMode::VelocityChange, {}, {1, 0, 0}, {0, 0, 0}}),
    test::CaseName());

TEST_F(RigidBodyTest, ARemovedRigidBodyLeavesItsColliderAsAStaticBox) {
    RigidBody& body = AddBody("crate", {0, 5, 0});
    body.Object().SetLayer(scene.LayerIndex("box"));
    Frames(20);
    SceneObject& crate = body.Object();
    scene.Destroy(body);
    Frames(1);
    EXPECT_EQ(crate.GetComponent<RigidBody>(), nullptr);
    const glm::vec3 left = crate.GetTransform().Position();
    EXPECT_LT(left.y, 5.0f);

    Frames(60);
    EXPECT_EQ(crate.GetTransform().Position(), left);
    EXPECT_EQ(Overlap(left, glm::vec3(0.1f), {1, 0, 0, 0}, Mask({"box"})), Names{"crate"});
    EXPECT_EQ(crate.GetComponent<BoxCollider>()->AttachedRigidBody(), nullptr);
    // And it still holds up what falls on it.
    RigidBody& dropped = AddBody("dropped", left + glm::vec3(0, 3, 0));
    Frames(120);
    EXPECT_NEAR(Pos(dropped).y, left.y + 1.0f, 0.02f);

    // A copy that loses its body in the frame it is made never falls at all.
    RigidBody& copy = AddBody("copy", {20, 5, 0});
    scene.Destroy(copy);
    Frames(30);
    EXPECT_EQ(scene.Find("copy")->GetTransform().Position(), glm::vec3(20, 5, 0));
    EXPECT_EQ(Overlap({20, 5, 0}, glm::vec3(0.1f)), Names{"copy"});
}

TEST_F(RigidBodyTest, AKnockedBodyTumblesOffTheBoxesNotThroughThem) {
    // Three stacked boxes 1.3 high; the body stands frozen on top, its origin at its feet.
    for (int n = 0; n < 3; ++n)
        AddBox("stack" + std::to_string(n), {0, 0.65f + 1.3f * static_cast<float>(n), 0},
               glm::vec3(1.3f), "stack");
    const float top = 1.3f * 3;
    RigidBody& body = AddBody("character", {0, top, 0}, {0.6f, 1.2f, 0.6f});
    body.Object().GetComponent<BoxCollider>()->SetCenter({0, 0.6f, 0});
    body.FreezeAll();
    body.SetUseGravity(false);
    Frames(30);
    ASSERT_NEAR(Pos(body).y, top, 1e-5f);

    // Hit by a box from +x whose centre is above the feet: pushed away and down into the top.
    const glm::vec3 hitAt(0.9f, top + 0.5f, 0);
    body.ClearConstraints();
    body.AddForceAtPosition(glm::normalize(Pos(body) - hitAt) * 20.0f, hitAt);
    body.SetUseGravity(true);
    EXPECT_GT(glm::length(body.AngularVelocity()), 1.0f);
    const uint32_t stack = Mask({"stack"});
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        // Never more than a sliver inside a stacked box.
        const OrientedBox& b = body.Object().GetComponent<BoxCollider>()->WorldBox();
        world.OverlapBox(b.centre, b.halfExtents - 0.06f, b.rotation, stack, found);
        ASSERT_TRUE(found.empty())
            << "inside " << found[0]->Object().Name() << " at frame " << frame;
    }
    EXPECT_LT(Pos(body).x, -3.0f);
    EXPECT_GT(TurnDegrees(body), 20.0f);
}

TEST_F(RigidBodyTest, KinematicBodiesFollowCodeAndCarryWhatLandsOnThem) {
    RigidBody& lift = AddBody("lift", {0, 0, 0}, {4, 1, 4});
    lift.SetKinematic(true);
    RigidBody& crate = AddBody("crate", {0, 3, 0});
    Frames(120);
    EXPECT_EQ(Pos(lift), glm::vec3(0));
    EXPECT_NEAR(Pos(crate).y, 1.0f, 0.02f);
    // Raised by code a little each frame, it lifts the crate with it.
    for (int i = 1; i <= 50; ++i) {
        lift.GetTransform().SetPosition({0, 0.02f * static_cast<float>(i), 0});
        Frames(1);
    }
    Frames(60);
    EXPECT_NEAR(Pos(lift).y, 1.0f, 1e-5f);
    EXPECT_NEAR(Pos(crate).y, 2.0f, 0.03f);
}

TEST(PhysicsWorldLifetime, AWorldRemovedBeforeItsSceneLeavesItsBodiesInert) {
    auto world = std::make_unique<PhysicsWorld>();
    Scene scene;
    scene.Provide<PhysicsWorld>(world.get());
    scene.AddSystem(*world);
    SceneObject& o = scene.CreateObject("crate");
    o.GetTransform().SetPosition({0, 5, 0});
    o.AddComponent<BoxCollider>();
    RigidBody& body = o.AddComponent<RigidBody>();
    scene.Frame(0.1f);
    EXPECT_LT(o.GetTransform().Position().y, 5.0f);

    scene.RemoveSystem(*world);
    scene.Provide<PhysicsWorld>(nullptr);
    world.reset();
    const glm::vec3 left = o.GetTransform().Position();
    body.AddForce({0, 10, 0});
    scene.Frame(0.1f);
    scene.Destroy(body);
    scene.Frame(0.1f);
    EXPECT_EQ(o.GetTransform().Position(), left);
}

// A body of one box is simulated as that box, one of more as their compound; it changes from
// one to the other as its boxes come and go.
TEST_F(RigidBodyTest, ABodyRestsOnWhicheverOfItsBoxesItStillHas) {
    AddBox("floor", {0, 0, 0}, {4, 1, 4});
    BoxCollider& upper = AddBox("pair", {0, 4, 0});
    BoxCollider& lower = upper.Object().AddComponent<BoxCollider>();
    lower.SetCenter({0, -1, 0});
    RigidBody& body = upper.Object().AddComponent<RigidBody>();
    Frames(120);
    EXPECT_NEAR(Pos(body).y, 2.0f, 0.02f) << "on the lower box";
    lower.SetEnabled(false);
    Frames(120);
    EXPECT_NEAR(Pos(body).y, 1.0f, 0.02f) << "on the upper one, now its only box";
    upper.SetEnabled(false);
    Frames(60);
    EXPECT_LT(Pos(body).y, -1.0f) << "with no box left nothing holds it";
}

// The simulation holds a bounded number of objects; those past it wait outside, harmlessly,
// and come in as soon as there is room.
TEST_F(RigidBodyTest, ObjectsPastWhatTheSimulationHoldsWaitUntilThereIsRoom) {
    AddBox("floor", {0, 0, 0}, {4, 1, 4});
    std::vector<SceneObject*> fillers;
    for (int i = 0; i < 1100; ++i)
        fillers.push_back(&AddBox("filler", {10.0f + 2.0f * float(i), 0, 0}).Object());
    RigidBody& body = AddBody("crate", {0, 3, 0});
    Frames(30);
    EXPECT_EQ(Pos(body), glm::vec3(0, 3, 0)) << "not simulated while there is no room";
    EXPECT_EQ(Overlap({2208, 0, 0}, glm::vec3(0.1f)), Names{"filler"}) << "still found by queries";

    for (int i = 0; i < 200; ++i) scene.Destroy(*fillers[size_t(1099 - i)]);
    Frames(90);
    EXPECT_NEAR(Pos(body).y, 1.0f, 0.02f) << "in, fallen and resting on the floor";
}

}  // namespace
}  // namespace to

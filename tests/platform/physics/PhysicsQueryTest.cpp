// Box overlap and ray queries: order, layers, enable state, and colliders placed by code.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"

namespace to {
namespace {

using test::AboutAxis;
using test::Names;

// Places box colliders in a small scene and asks the physics world what a query box overlaps or
// what a ray meets first. Overlap results come back as object names, so a test compares both the
// set and its order; ray tests read the hit record itself. Many tests change a transform, layer or
// enabled state and query again with no step between, so the queries must work from the current
// state of the scene. The parameterised suite builds a fresh scene for a single collider, and the
// last test builds its scene from JSON text.
class PhysicsQueryTest : public ::testing::Test, protected test::PhysicsScene {};

TEST_F(PhysicsQueryTest, OverlapListsCollidersInCreationOrderFilteredByLayer) {
    AddBox("far", {0.9f, 0, 0}, glm::vec3(1), "box");
    AddBox("near", {0, 0, 0}, glm::vec3(1), "box");
    AddBox("stacked", {0, 0.5f, 0}, glm::vec3(1), "stack");
    AddBox("coin", {0, 1, 0}, glm::vec3(0.5f), "coin");
    AddBox("away", {10, 0, 0}, glm::vec3(1), "box");
    // The query box takes half extents, so it spans -1 to 1. "far" spans 0.4 to 1.4 along x and
    // overlaps it; "away" starts at 9.5 and does not.
    const glm::vec3 at(0), half(1);

    // Creation order, not distance.
    EXPECT_EQ(Overlap(at, half, {1, 0, 0, 0}, Mask({"box"})), (Names{"far", "near"}));
    EXPECT_EQ(Overlap(at, half, {1, 0, 0, 0}, Mask({"box", "coin"})),
              (Names{"far", "near", "coin"}));
    // An empty mask finds nothing, even with boxes in reach.
    EXPECT_EQ(Overlap(at, half, {1, 0, 0, 0}, 0u), Names{});
    EXPECT_EQ(Overlap(at, half), (Names{"far", "near", "stacked", "coin"}));

    // A landed box moves to another layer and the next query sees it there.
    scene.Find("near")->SetLayer(scene.LayerIndex("stack"));
    EXPECT_EQ(Overlap(at, half, {1, 0, 0, 0}, Mask({"box"})), Names{"far"});
    // "near" joined this layer last but is still listed first, because it was created before
    // "stacked".
    EXPECT_EQ(Overlap(at, half, {1, 0, 0, 0}, Mask({"stack"})), (Names{"near", "stacked"}));
}

TEST_F(PhysicsQueryTest, LayerMaskHasTheNamedBitsAndIgnoresUnknownNames) {
    // A layer's bit is its index in the fixture's name list: Default 0, box 1, stack 2, coin 3.
    EXPECT_EQ(Mask({"box"}), 1u << 1);
    EXPECT_EQ(Mask({"coin", "box"}), (1u << 3) | (1u << 1));
    // The unknown name adds no bit, and the known one still counts.
    EXPECT_EQ(Mask({"box", "nope"}), 1u << 1);
    EXPECT_EQ(Mask({}), 0u);
    // A 32-bit mask has bits 0 to 31. An index outside that belongs to no mask, not even the full
    // one, and shifting by it would be undefined.
    EXPECT_FALSE(PhysicsWorld::InMask(40, PhysicsWorld::kAllLayers));
    EXPECT_FALSE(PhysicsWorld::InMask(-1, PhysicsWorld::kAllLayers));
}

TEST_F(PhysicsQueryTest, CollidersMovedByCodeAreFoundWhereTheyAreNow) {
    BoxCollider& box = AddBox("box", {0, 0, 0});
    SceneObject& parent = scene.CreateObject("parent");
    AddBox("child", {0, 2, 0}, glm::vec3(1), "Default", &parent);
    Frames(3);  // placed in the simulation at their first positions

    // Moved between steps, queried before the next one.
    box.GetTransform().SetPosition({5, 0, 0});
    // The child itself is not touched; its world position becomes (0, 2, 0) + (0, 0, 5) = (0, 2,
    // 5).
    parent.GetTransform().SetPosition({0, 0, 5});
    const glm::vec3 small(0.1f);
    EXPECT_EQ(Overlap({0, 0, 0}, small), Names{});
    EXPECT_EQ(Overlap({5, 0, 0}, small), Names{"box"});
    EXPECT_EQ(Overlap({0, 2, 0}, small), Names{});
    EXPECT_EQ(Overlap({0, 2, 5}, small), Names{"child"});

    // Turning the parent carries the child round with it.
    parent.GetTransform().SetRotation(AboutAxis(90, {0, 0, 1}));
    // A quarter turn about z takes the child's local (0, 2, 0) to (-2, 0, 0), and the parent's
    // position then puts it at (-2, 0, 5).
    EXPECT_EQ(Overlap({0, 2, 5}, small), Names{});
    EXPECT_EQ(Overlap({-2, 0, 5}, small), Names{"child"});
}

// One collider and one query box, with the expected answer. The collider is a unit box before its
// scales apply.
struct ShapeCase {
    // Also becomes the test's name, so two cases must still differ once punctuation and spaces are
    // replaced.
    const char* what;
    glm::quat rotation;     // of the collider's object
    glm::vec3 scale;        // of the collider's object
    float parentScale;      // uniform scale of its parent
    // In the collider's local units, so the object's scale and rotation apply to it too.
    glm::vec3 center;       // of the collider
    glm::vec3 queryCentre;  // a query box...
    glm::vec3 queryHalf;
    glm::quat queryRotation;
    bool found;
};

class ColliderShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderShapes, QueriesSeeRotationScaleAndCentre) {
    const ShapeCase& c = GetParam();
    // Built fresh for each case, so the collider below is the only one and a result size of 1 or 0
    // says whether it was found.
    test::PhysicsScene p;
    SceneObject& parent = p.scene.CreateObject("parent");
    parent.GetTransform().SetLocalScale(glm::vec3(c.parentScale));
    BoxCollider& box = p.AddBox("box", {0, 0, 0}, glm::vec3(1), "Default", &parent);
    // Shape changes come after the collider is added and no step follows, so the query has to pick
    // them up by itself.
    box.GetTransform().SetLocalRotation(c.rotation);
    box.GetTransform().SetLocalScale(c.scale);
    box.SetCenter(c.center);
    EXPECT_EQ(p.Overlap(c.queryCentre, c.queryHalf, c.queryRotation).size(), c.found ? 1u : 0u)
        << c.what;
}

// glm's constructor takes w first, so this is the identity.
const glm::quat kNone(1, 0, 0, 0);
const glm::quat kTurnZ45 = AboutAxis(45, {0, 0, 1});
const glm::quat kTurnZ90 = AboutAxis(90, {0, 0, 1});
// kDot makes a query box 0.1 across, small enough to probe close to a face or corner.
const glm::vec3 kOne(1), kDot(0.05f);

// Worked numbers for the less obvious cases. With y scale 2 and centre (0, 1, 0), the collider
// spans y 1 to 3: a probe at 2.9 is inside, while one at 0.9 ends at 0.95 and misses. With parent
// scale 3 the half size is 1.5, so 1.4 is inside. The long query box turned upright spans y 0.2 to
// 2.2 and meets the collider's top at 0.5; lying down it starts at 1.15. The touching case has
// both faces at exactly x = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderShapes,
    ::testing::Values(
        // A turned unit box reaches 0.707 along x and no longer fills the corner at (0.42, 0.42),
        // which its bounding box still covers: the test must be exact, not by bounding boxes.
        ShapeCase{
            "turned box reaches further", kTurnZ45, kOne, 1, {}, {0.65f, 0, 0}, kDot, kNone, true},
        ShapeCase{"turned box leaves its corner",
                  kTurnZ45,
                  kOne,
                  1,
                  {},
                  {0.42f, 0.42f, 0},
                  kDot,
                  kNone,
                  false},
        ShapeCase{
            "square box has that corner", kNone, kOne, 1, {}, {0.42f, 0.42f, 0}, kDot, kNone, true},
        ShapeCase{
            "own scale stretches it", kNone, {2, 1, 1}, 1, {}, {0.9f, 0, 0}, kDot, kNone, true},
        ShapeCase{"unscaled it stops at 0.5", kNone, kOne, 1, {}, {0.9f, 0, 0}, kDot, kNone, false},
        ShapeCase{"parent scale counts", kNone, kOne, 3, {}, {1.4f, 0, 0}, kDot, kNone, true},
        ShapeCase{"centre is in scaled local units",
                  kNone,
                  {1, 2, 1},
                  1,
                  {0, 1, 0},
                  {0, 2.9f, 0},
                  kDot,
                  kNone,
                  true},
        ShapeCase{"offset box leaves the origin",
                  kNone,
                  {1, 2, 1},
                  1,
                  {0, 1, 0},
                  {0, 0.9f, 0},
                  kDot,
                  kNone,
                  false},
        ShapeCase{"centre turns with the object",
                  kTurnZ90,
                  kOne,
                  1,
                  {1, 0, 0},
                  {0, 1, 0},
                  kDot,
                  kNone,
                  true},
        ShapeCase{"turned query box stands up",
                  kNone,
                  kOne,
                  1,
                  {},
                  {0, 1.2f, 0},
                  {1, 0.05f, 0.05f},
                  kTurnZ90,
                  true},
        ShapeCase{"the same box lying down misses",
                  kNone,
                  kOne,
                  1,
                  {},
                  {0, 1.2f, 0},
                  {1, 0.05f, 0.05f},
                  kNone,
                  false},
        ShapeCase{"touching faces count",
                  kNone,
                  kOne,
                  1,
                  {},
                  {1, 0, 0},
                  {0.5f, 0.5f, 0.5f},
                  kNone,
                  true}),
    test::CaseName());

TEST_F(PhysicsQueryTest, DisabledCollidersAndInactiveObjectsAreNotFound) {
    BoxCollider& a = AddBox("a", {0, 0, 0});
    SceneObject& parent = scene.CreateObject("parent");
    AddBox("b", {0, 0, 0}, glm::vec3(1), "Default", &parent);
    const glm::vec3 at(0), half(0.2f);
    EXPECT_EQ(Overlap(at, half), (Names{"a", "b"}));
    a.SetEnabled(false);
    EXPECT_EQ(Overlap(at, half), Names{"b"});
    // The child's own collider stays enabled; an inactive parent is enough to hide it.
    parent.SetActive(false);
    EXPECT_EQ(Overlap(at, half), Names{});
    a.SetEnabled(true);
    parent.SetActive(true);
    // Coming back does not move "a" to the end of the list: creation order still holds.
    EXPECT_EQ(Overlap(at, half), (Names{"a", "b"}));
    // A destroyed one leaves at once, before the end of the frame.
    scene.Destroy(a.Object());
    EXPECT_EQ(Overlap(at, half), Names{"b"});
}

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestColliderInTheMask) {
    // Created before the nearer x3, so returning the first collider made would fail here.
    AddBox("x6", {6, 0, 0}, glm::vec3(1), "box");
    BoxCollider& x3 = AddBox("x3", {3, 0, 0}, glm::vec3(1), "box");
    AddBox("x9", {9, 0, 0}, glm::vec3(1), "box");
    RaycastHit hit;
    // The direction has length 2, yet the distance below is 2.5 in world units, from the origin to
    // the face at 3 - 0.5. It does not count in lengths of the direction.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {2, 0, 0}, 100, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &x3);
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_EQ(hit.point, glm::vec3(2.5f, 0, 0));
    EXPECT_EQ(hit.normal, glm::vec3(-1, 0, 0));

    // 2.4 stops just short of the face at 2.5.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, 2.4f, PhysicsWorld::kAllLayers, hit));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {-1, 0, 0}, 100, PhysicsWorld::kAllLayers, hit));
    // A zero direction cannot be normalised, so it has to report no hit.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, 100, PhysicsWorld::kAllLayers, hit));

    // Starting inside a box, the ray sees only what lies ahead of it.
    ASSERT_TRUE(world.Raycast({3, 0, 0}, {1, 0, 0}, 100, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.collider->Object().Name(), "x6");

    // x3 is still the nearest box but has left the mask, so the ray passes through it to x6.
    x3.Object().SetLayer(scene.LayerIndex("stack"));
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, 100, Mask({"box"}), hit));
    EXPECT_EQ(hit.collider->Object().Name(), "x6");
    // Back in the masked layer, so that x3 being disabled is what makes the next ray skip it.
    x3.Object().SetLayer(scene.LayerIndex("box"));
    x3.SetEnabled(false);
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, 100, Mask({"box"}), hit));
    EXPECT_EQ(hit.collider->Object().Name(), "x6");
}

TEST_F(PhysicsQueryTest, RaycastHitsATurnedBoxOnItsSlantedFace) {
    BoxCollider& box = AddBox("turned", {0, 0, -5});
    box.GetTransform().SetRotation(AboutAxis(45, {0, 1, 0}));
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0.2f, 0, 0}, {0, 0, -1}, 100, PhysicsWorld::kAllLayers, hit));
    // The front corner points at the ray's origin; 0.2 off the axis the face is 0.2 further.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.5f) + 0.2f, 1e-4f);
    // At x = 0.2 the ray meets the face to the right of the corner, whose normal points equally
    // along +x and +z.
    EXPECT_NEAR(hit.normal.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(hit.normal.z, std::sqrt(0.5f), 1e-4f);
}

TEST_F(PhysicsQueryTest, NonFiniteValuesFindNothingAndLeaveTheRestWorking) {
    const float nan = std::nanf("");
    BoxCollider& lost = AddBox("lost", {0, 0, 0});
    AddBox("floor", {5, 0, 0}, {2, 1, 2});
    RigidBody& crate = AddBody("crate", {5, 3, 0});
    // Set before the first frame, so the simulation meets the bad position when it first runs.
    lost.GetTransform().SetPosition({nan, 0, 0});
    Frames(120);
    // A box reaching 100 each way would cover anything with a finite position, so "lost" is
    // missing because of its NaN alone.
    EXPECT_EQ(Overlap({0, 0, 0}, glm::vec3(100)), (Names{"floor", "crate"}));
    EXPECT_EQ(Overlap({nan, 0, 0}, glm::vec3(1)), Names{});
    EXPECT_EQ(Overlap({5, 0, 0}, glm::vec3(nan)), Names{});
    RaycastHit hit;
    EXPECT_FALSE(world.Raycast({nan, 0, 0}, {1, 0, 0}, 100, PhysicsWorld::kAllLayers, hit));
    // The crate settled normally despite the bad collider: floor top 0.5 plus half its own height
    // is 1.0.
    EXPECT_NEAR(crate.GetTransform().Position().y, 1.0f, 0.02f);
}

TEST(PhysicsSceneFile, CollidersAndBodiesTakeTheirFields) {
    ComponentRegistry registry;
    // Must run before the loader reads the text, which names these component types.
    RegisterPhysicsComponents(registry);
    std::string error;
    auto asset = SceneLoader(registry).LoadText(R"({
      "layers": ["Default", "box"],
      "objects": [{"name": "crate", "layer": "box", "position": [0, 2, 0], "components": {
        "BoxCollider": {"size": [1, 2, 3], "center": [0, 1, 0]},
        "RigidBody": {"mass": 2, "useGravity": false, "freezePositionY": true,
                      "freezeRotationX": true, "freezeRotationZ": true}}}]
    })",
                                                "t.json", &error);
    ASSERT_TRUE(asset) << error;
    test::PhysicsScene p;
    // Load builds the objects from the source set here, so this order matters.
    p.scene.SetSource(asset);
    ASSERT_TRUE(p.scene.Load(&error)) << error;
    SceneObject* crate = p.scene.Find("crate");
    auto* collider = crate->GetComponent<BoxCollider>();
    auto* body = crate->GetComponent<RigidBody>();
    ASSERT_TRUE(collider && body);
    EXPECT_EQ(collider->Size(), glm::vec3(1, 2, 3));
    EXPECT_EQ(collider->Center(), glm::vec3(0, 1, 0));
    EXPECT_EQ(collider->AttachedRigidBody(), body);
    EXPECT_FLOAT_EQ(body->Mass(), 2.0f);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(body->Constraints(), RigidBody::kFreezePositionY | RigidBody::kFreezeRotationX |
                                       RigidBody::kFreezeRotationZ);
    // The object is at y = 2 and the collider's centre adds 1, so with height 2 it spans 2 to 4
    // and a probe at 3.9 finds it. The mask is built after loading, from the layer names in the
    // file.
    EXPECT_EQ(p.Overlap({0, 3.9f, 0}, glm::vec3(0.05f), {1, 0, 0, 0}, p.Mask({"box"})),
              Names{"crate"});

    // A misspelt field rejects the whole text instead of being skipped, and the error gives the
    // path to it.
    EXPECT_FALSE(SceneLoader(registry).LoadText(
        R"({"objects": [{"name": "a", "components": {"RigidBody": {"freeze": true}}}]})", "t.json",
        &error));
    EXPECT_NE(error.find("/components/RigidBody/freeze: unknown field"), std::string::npos)
        << error;
}

}  // namespace
}  // namespace to

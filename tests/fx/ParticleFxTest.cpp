// Landing bursts: how many bursts each size spawns, where they sit, and the object's lifetime.
#include "fx/ParticleFx.h"

#include <gtest/gtest.h>

#include "FxFixture.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/SceneAsset.h"

namespace to {
namespace {

// The scene text holds templates and no objects, so a test starts empty and places its own burst
// object with MakeBurst. Calling addParticles on it spawns the effects as children and lifts the
// object 0.75 along its own up axis. The tests read the children's names, places and tilts
// straight after that call, and run frames just for the lifetime. The template names matter, since
// Count tells the kinds of burst apart by them.
constexpr const char* kScene = R"({
  "templates": {
    "Small": {"name": "Small", "components": {"ParticleEffect": {}}},
    "Medium": {"name": "Medium", "components": {"ParticleEffect": {}}},
    "Square": {"name": "Square", "components": {"ParticleEffect": {"round": false}}},
    "Burst": {"name": "Burst", "components": {"ParticleFx": {
        "particlePrefabSmall": "$Small", "particlePrefabMedium": "$Medium",
        "particleBigSquare": "$Square"}}}
  },
  "objects": []
})";

class ParticleFxTest : public FxFixture {
  protected:
    void SetUp() override {
        FxFixture::SetUp();
        Load(kScene);
    }
    // The default rotation is the identity, as glm's quaternion constructor takes w first.
    ParticleFx& MakeBurst(const glm::vec3& at, const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
        SceneObject* o = scene.Source()->Template("Burst").Instantiate(scene, at, rotation);
        EXPECT_NE(o, nullptr);
        return *o->GetComponent<ParticleFx>();
    }
    // Looks at direct children alone; each name that matches adds one.
    static int Count(const SceneObject& o, const char* name) {
        int n = 0;
        for (SceneObject* c : o.Children()) n += c->Name() == name;
        return n;
    }
};

// Every component must be within 1e-5. Rotations are compared by where they send the up axis, so q
// and -q, which are the same turn, count as equal.
bool Close(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-5f)));
}

TEST_F(ParticleFxTest, EachSizeSpawnsItsBursts) {
    const struct {
        ParticleFx::WinType type;
        int small, medium, square;
    } cases[] = {{ParticleFx::WinType::Small, 4, 0, 0},
                 {ParticleFx::WinType::Medium, 4, 1, 0},
                 {ParticleFx::WinType::Big, 4, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ParticleFx& fx = MakeBurst({2, 5, 0});
        fx.addParticles(c.type);
        const SceneObject& o = fx.Object();
        // The total is checked as well as each name, so a child of some other name would be
        // noticed.
        EXPECT_EQ(o.Children().size(), size_t(c.small + c.medium + c.square));
        EXPECT_EQ(Count(o, "Small"), c.small);
        EXPECT_EQ(Count(o, "Medium"), c.medium);
        EXPECT_EQ(Count(o, "Square"), c.square);
        // Every burst lies flat, tilted a quarter turn about x: its up axis points along +z.
        for (SceneObject* child : o.Children()) {
            // The small ones stand in a ring with turns of their own, which the next test checks.
            if (child->Name() == "Small") continue;
            EXPECT_TRUE(Close(child->GetTransform().LocalPosition(), glm::vec3(0)));
            EXPECT_TRUE(
                Close(child->GetTransform().LocalRotation() * glm::vec3(0, 1, 0), {0, 0, 1}));
            const float scale = child->Name() == "Square" ? 0.035f : 1.0f;
            EXPECT_TRUE(Close(child->GetTransform().LocalScale(), glm::vec3(scale)));
        }
        scene.Destroy(fx.Object());
    }
}

TEST_F(ParticleFxTest, SmallBurstsRingTheLandingAndTheObjectRises) {
    ParticleFx& fx = MakeBurst({2, 5, 0});
    fx.addParticles(ParticleFx::WinType::Small);
    const std::vector<SceneObject*> ring = fx.Object().Children();
    // Must stop the test on a wrong count, because the loop below indexes four entries.
    ASSERT_EQ(ring.size(), 4u);
    // At 0, 90, 180 and 270 degrees round the up axis, each tilted first and then turned, so
    // a burst's own up axis points round the ring.
    const glm::vec3 at[] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}};
    // The tilt sends up to +z, and each further quarter turn about y moves it on: +z to +x, then
    // -z, then -x.
    const glm::vec3 up[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Transform& t = ring[i]->GetTransform();
        EXPECT_TRUE(Close(t.LocalPosition(), at[i]));
        EXPECT_TRUE(Close(t.LocalRotation() * glm::vec3(0, 1, 0), up[i]));
        // The children rise with their object while their local places stay put: the second one
        // ends at (2, 5.75, -1).
        EXPECT_TRUE(Close(t.Position(), glm::vec3(2, 5.75f, 0) + at[i]));
    }
    EXPECT_TRUE(Close(fx.GetTransform().Position(), {2, 5.75f, 0}));
}

TEST_F(ParticleFxTest, TheRiseFollowsTheObjectsOwnUpAxis) {
    ParticleFx& fx = MakeBurst({2, 5, 0}, glm::angleAxis(Radians(90), glm::vec3(0, 0, 1)));
    fx.addParticles(ParticleFx::WinType::Medium);
    // A quarter turn about z points the object's up axis along -x, so the rise takes x from 2 to
    // 1.25 and leaves y at 5.
    EXPECT_TRUE(Close(fx.GetTransform().Position(), {1.25f, 5, 0}));
}

TEST_F(ParticleFxTest, TheBurstObjectGoesWithEverythingOnTheFirstFramePastTwoSeconds) {
    ParticleFx& fx = MakeBurst({0, 0, 0});
    fx.addParticles(ParticleFx::WinType::Big);
    // These references turn false once their targets are destroyed, so they can be asked
    // afterwards, when fx itself may no longer be touched.
    Ref<SceneObject> burst(fx.Object());
    Ref<SceneObject> child(fx.Object().Children().front());
    // A step of 0.25 is exact in binary, so eight of them add up to 2 with no rounding to tip the
    // comparison.
    Step(8, 0.25f);  // exactly 2 s: not past it yet
    EXPECT_TRUE(burst);
    Step(1, 0.25f);
    EXPECT_FALSE(burst);
    EXPECT_FALSE(child);
    EXPECT_EQ(scene.Find("Small"), nullptr);
}

}  // namespace
}  // namespace to

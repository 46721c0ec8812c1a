// Bodies and colliders that a scene keeps whole for its next copies: a copy made from used ones
// falls, rests and blocks as a new one does, with nothing of the used one's shape, mass, motion
// or place left.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "PhysicsScene.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/scene/SceneAsset.h"
#include "platform/scene/SceneLoader.h"

namespace to {
namespace {

constexpr const char* kScene = R"({
  "templates": {
    "Crate": {"name": "Crate", "components": {
      "BoxCollider": {"size": [2, 3, 2], "center": [0, 0.5, 0]},
      "RigidBody": {"mass": 5, "useGravity": false, "freezePositionX": true,
                    "freezeRotationZ": true}}},
    "Wall": {"name": "Wall", "components": {"BoxCollider": {"size": [6, 6, 6]}}},
    "Body": {"name": "Body", "components": {"BoxCollider": {}, "RigidBody": {}}},
    "Block": {"name": "Block", "components": {"BoxCollider": {}}}
  },
  "objects": []
})";

struct World : test::PhysicsScene {
    explicit World(const SceneAsset& assetIn) : asset(assetIn) {
        AddBox("floor", {0, 0, 0}, {20, 1, 20});
    }
    SceneObject& Copy(const char* name, glm::vec3 at) {
        SceneObject* o = asset.Template(name).Instantiate(scene, at, {1, 0, 0, 0});
        EXPECT_NE(o, nullptr);
        return *o;
    }
    const SceneAsset& asset;
};

uintptr_t BlockOf(const Component* c) {
    return reinterpret_cast<uintptr_t>(c);
}

TEST(ReusedBodiesTest, ACopyMadeFromUsedBodiesAndCollidersMovesAsANewOne) {
    ComponentRegistry registry;
    RegisterPhysicsComponents(registry);
    std::string error;
    std::shared_ptr<SceneAsset> asset = SceneLoader(registry).LoadText(kScene, "t.json", &error);
    ASSERT_TRUE(asset) << error;
    World used(*asset);
    World fresh(*asset);

    // A life that leaves every kind of trace: pushed, spinning, lying on the floor, and a wall.
    SceneObject& crate = used.Copy("Crate", {0, 4, 0});
    SceneObject& wall = used.Copy("Wall", {3, 3.5f, 0});
    used.Frames(2);
    crate.GetComponent<RigidBody>()->SetVelocity({0, -3, 2});
    crate.GetComponent<RigidBody>()->SetAngularVelocity({4, 1, 0});
    used.Frames(60);
    const uintptr_t body = BlockOf(crate.GetComponent<RigidBody>());
    const uintptr_t collider = BlockOf(crate.GetComponent<BoxCollider>());
    const uintptr_t wallCollider = BlockOf(wall.GetComponent<BoxCollider>());
    used.scene.Destroy(crate);
    used.scene.Destroy(wall);
    used.Frames(1);
    fresh.Frames(63);

    // Plain copies: a body dropped beside a small block, at a place the wall used to fill.
    SceneObject& reusedBlock = used.Copy("Block", {3, 1, 0});
    SceneObject& reusedBody = used.Copy("Body", {1, 3, 0});
    fresh.Copy("Block", {3, 1, 0});
    SceneObject& newBody = fresh.Copy("Body", {1, 3, 0});
    EXPECT_EQ(BlockOf(reusedBody.GetComponent<RigidBody>()), body) << "the used ones again";
    EXPECT_EQ(BlockOf(reusedBody.GetComponent<BoxCollider>()), collider);
    EXPECT_EQ(BlockOf(reusedBlock.GetComponent<BoxCollider>()), wallCollider);
    EXPECT_EQ(reusedBody.GetComponent<RigidBody>()->Mass(), 1.0f);
    EXPECT_TRUE(reusedBody.GetComponent<RigidBody>()->UseGravity());
    EXPECT_EQ(reusedBody.GetComponent<RigidBody>()->Constraints(), 0u);
    EXPECT_EQ(reusedBody.GetComponent<BoxCollider>()->Size(), glm::vec3(1));

    for (int frame = 1; frame <= 120; ++frame) {
        used.Frames(1);
        fresh.Frames(1);
        const glm::vec3 a = reusedBody.GetTransform().Position();
        const glm::vec3 b = newBody.GetTransform().Position();
        ASSERT_NEAR(a.x, b.x, 1e-4f) << "frame " << frame;
        ASSERT_NEAR(a.y, b.y, 1e-4f) << "frame " << frame;
        ASSERT_NEAR(a.z, b.z, 1e-4f) << "frame " << frame;
    }
    EXPECT_NEAR(newBody.GetTransform().Position().y, 1.0f, 0.02f) << "on the floor, not on a wall";
    EXPECT_EQ(used.Overlap({3, 3.5f, 0}, glm::vec3(0.5f)), test::Names{})
        << "nothing is left where the wall stood";
    EXPECT_EQ(used.Overlap({3, 1, 0}, glm::vec3(0.1f)), test::Names{"Block"});
    EXPECT_EQ(fresh.Overlap({3, 1, 0}, glm::vec3(0.1f)), test::Names{"Block"});
}

}  // namespace
}  // namespace to

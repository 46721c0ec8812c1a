// A small scene with a physics world and helpers to place boxes and bodies in it.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "platform/core/FrameClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace to::test {

// Gives physics tests a scene wired to a physics world, short calls to fill it, and two ways to
// advance it. AddBody builds on AddBox, so a body has a collider from the start. Overlap turns the
// colliders found into names that tests can compare directly. CaseName turns a case's description
// into a test name.
inline glm::quat AboutAxis(float degrees, glm::vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

struct PhysicsScene {
    PhysicsScene() {
        // The order fixes the layer indices and so the mask bits: "box" is bit 1, "character" bit
        // 4.
        scene.SetLayerNames({"Default", "box", "stack", "coin", "character"});
        scene.Provide<PhysicsWorld>(&world);
        scene.AddSystem(world);
    }

    BoxCollider& AddBox(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1),
                        const char* layer = "Default", SceneObject* parent = nullptr) {
        SceneObject& o = scene.CreateObject(name, parent);
        o.SetLayer(scene.LayerIndex(layer));
        // Local, so with a parent the position is relative to it.
        o.GetTransform().SetLocalPosition(position);
        BoxCollider& c = o.AddComponent<BoxCollider>();
        c.SetSize(size);
        return c;
    }
    RigidBody& AddBody(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1)) {
        return AddBox(name, position, size).Object().AddComponent<RigidBody>();
    }

    // Runs the physics world alone, by an exact number of fixed steps; other systems and
    // components get no frame.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.PhysicsStep(FrameClock::kFixedStep);
    }
    // Runs whole scene frames of 1/60 s, so 120 is two seconds. That is shorter than a fixed step,
    // so frames and steps do not match one to one.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame(1 / 60.f);
    }

    uint32_t Mask(std::initializer_list<std::string_view> names) const {
        return PhysicsWorld::LayerMask(scene, names);
    }
    std::vector<std::string> Overlap(glm::vec3 centre, glm::vec3 half,
                                     glm::quat rotation = glm::quat(1, 0, 0, 0),
                                     uint32_t mask = PhysicsWorld::kAllLayers) {
        world.OverlapBox(centre, half, rotation, mask, found);
        std::vector<std::string> names;
        for (BoxCollider* c : found) names.push_back(c->Object().Name());
        return names;
    }

    PhysicsWorld world;  // declared first: the scene, and with it every collider, dies first
    Scene scene;
    // Refilled by each Overlap call. The pointers are good only while their colliders live.
    std::vector<BoxCollider*> found;
};

using Names = std::vector<std::string>;

// Names parameterised cases after their `what` text.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string n = info.param.what;
        // Test names may hold only letters, digits and underscores: "unscaled it stops at 0.5"
        // becomes "unscaled_it_stops_at_0_5".
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    }
};

}  // namespace to::test

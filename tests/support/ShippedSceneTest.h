// Tests that play the shipped scene through its own controls start from its first settled
// frame, so that what a test taps is laid out as a player would first see it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "support/TestWorld.h"

namespace to {

class ShippedSceneTest : public ::testing::Test {
  protected:
    explicit ShippedSceneTest(uint64_t seed = 1) : world(seed) {}

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.Load(&error)) << error;
        world.Step();
    }
    Scene& S() { return world.GetScene(); }
    // False for an object the scene does not have, as for a hidden one.
    bool Shown(const char* name) {
        const SceneObject* o = S().Find(name);
        return o && o->ActiveInHierarchy();
    }

    TestWorld world;
};

}  // namespace to

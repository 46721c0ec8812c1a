// Wiring mistakes in the scene stop a debug build at once: reaching through an empty handle,
// attaching nothing.
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

namespace to {
namespace {

#ifndef NDEBUG

TEST(WiringDeathTest, ReachingThroughAnEmptyOrDeadHandleAborts) {
    Ref<SceneObject> none;
    EXPECT_DEATH((void)none->Name(), "wiring check failed: target != nullptr");
    Scene scene;
    SceneObject& o = scene.CreateObject("gone");
    Ref<SceneObject> ref(o);
    scene.Destroy(o);
    scene.Frame(0.0f);
    ASSERT_FALSE(ref);
    EXPECT_DEATH((void)(*ref).Name(), "wiring check failed: target != nullptr");
}

TEST(WiringDeathTest, AttachingNoComponentAborts) {
    Scene scene;
    SceneObject& o = scene.CreateObject("holder");
    EXPECT_DEATH(o.Attach(nullptr, false), "wiring check failed: component != nullptr");
}

#endif

}  // namespace
}  // namespace to

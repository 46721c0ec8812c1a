// The game refuses to start on services the app forgot to hand over, in debug builds, instead of
// failing later far from the mistake.
#include <gtest/gtest.h>

#include "game/TallOrderGame.h"
#include "platform/app/AppOptions.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

#ifndef NDEBUG

TEST(TallOrderGameDeathTest, StartingWithoutTheSettingsStoreAborts) {
    AppOptions options;
    Scene scene;
    Input input;
    scene.Provide<Input>(&input);
    TallOrderGame game;
    EXPECT_DEATH(game.OnStart(scene, options), "wiring check failed: store != nullptr");
}

#endif

}  // namespace
}  // namespace to

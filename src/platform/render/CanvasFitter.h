// Gives the main camera the screen's aspect and keeps every canvas that rides on it fitted to its
// view each frame, before the components' frame, so that headless runs place interface elements in
// the world exactly where a drawn frame would (a world object flying to one aims right).
#pragma once

#include <vector>

#include "platform/scene/SceneSystem.h"

namespace to {

class Canvas;
class Scene;

class CanvasFitter final : public SceneSystem {
  public:
    const char* SystemName() const override { return "CanvasFitter"; }
    explicit CanvasFitter(Scene& sceneIn) : scene(sceneIn) {}
    void AfterPhysics() override;

  private:
    Scene& scene;
    std::vector<Canvas*> canvases;  // reused each frame
};

}  // namespace to

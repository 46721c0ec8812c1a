// A scene together with the per-scene systems it runs with: physics, canvas fitting and the
// pointer's events, for the interface and, through the collider picker, for the world. The app and
// the test world both build scenes this way.
#pragma once

#include <memory>

namespace to {

class CanvasFitter;
class EventSystem;
class PhysicsWorld;
class ColliderPicker;
class Scene;

class SceneWorld {
  public:
    // The systems are provided to the scene and join its frame in this order: physics, canvas
    // fitting, pointer events.
    SceneWorld();
    SceneWorld(const SceneWorld&) = delete;
    SceneWorld& operator=(const SceneWorld&) = delete;
    // The scene goes first, while the systems its components leave are still there.
    ~SceneWorld();

    Scene& GetScene() { return *scene; }
    PhysicsWorld& Physics() { return *physics; }
    EventSystem& Events() { return *events; }

  private:
    std::unique_ptr<Scene> scene;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<ColliderPicker> picker;
    std::unique_ptr<CanvasFitter> fitter;
    std::unique_ptr<EventSystem> events;
};

}  // namespace to

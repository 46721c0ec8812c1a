/*
 * Builds a scene and its systems on the heap, links them by plain pointers and references, and
 * takes them down scene first.
 */
#include "platform/app/SceneWorld.h"

#include "platform/physics/ColliderPicker.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/CanvasFitter.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

namespace to {

SceneWorld::SceneWorld()
    : scene(std::make_unique<Scene>()),
      physics(std::make_unique<PhysicsWorld>()),
      picker(std::make_unique<ColliderPicker>(*scene)),
      fitter(std::make_unique<CanvasFitter>(*scene)),
      events(std::make_unique<EventSystem>(*scene)) {
    scene->Provide<PhysicsWorld>(physics.get());
    scene->Provide<EventSystem>(events.get());
    events->SetWorldPicker(picker.get());
    scene->AddSystem(*physics);
    scene->AddSystem(*fitter);
    scene->AddSystem(*events);
}

SceneWorld::~SceneWorld() {
    // Members die in reverse order of declaration, so without this the scene, declared first,
    // would outlive the systems it was given.
    scene.reset();
}

}  // namespace to

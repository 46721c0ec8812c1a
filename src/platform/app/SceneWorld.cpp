/*
 * Makes the scene first, because three of the systems are constructed from it, then joins the
 * systems to it.
 */
#include "platform/app/SceneWorld.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PointerEvents.h"
#include "platform/render/CanvasFitter.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

namespace to {

SceneWorld::SceneWorld()
    : scene(std::make_unique<Scene>()),
      physics(std::make_unique<PhysicsWorld>()),
      pointer(std::make_unique<PointerEvents>(*scene)),
      fitter(std::make_unique<CanvasFitter>(*scene)),
      events(std::make_unique<EventSystem>(*scene)) {
    scene->Provide<PhysicsWorld>(physics.get());
    scene->Provide<EventSystem>(events.get());
    scene->AddSystem(*physics);
    scene->AddSystem(*pointer);
    scene->AddSystem(*fitter);
    scene->AddSystem(*events);
}

SceneWorld::~SceneWorld() {
    // Left to themselves, members die in reverse order of declaration, the scene last; the
    // explicit reset destroys it before the systems.
    scene.reset();
}

}  // namespace to

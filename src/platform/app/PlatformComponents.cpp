#include "platform/app/PlatformComponents.h"

#include "platform/physics/PhysicsComponents.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneComponents.h"
#include "platform/ui/UiComponents.h"

namespace to {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    RegisterSceneComponents(registry);
    registry.Register<Camera>();
    RegisterPhysicsComponents(registry);
    RegisterUiComponents(registry);
}

}  // namespace to

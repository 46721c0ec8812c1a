#include "platform/app/PlatformComponents.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneComponents.h"

namespace to {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    RegisterSceneComponents(registry);
    registry.Register<Camera>();
}

}  // namespace to

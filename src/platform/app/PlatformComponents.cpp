/*
 * Fills the registry by passing it to each module's own registration function in turn, so a
 * component registered inside one of those functions needs no change here.
 */
#include "platform/app/PlatformComponents.h"

#include "platform/audio/PlatformAudioComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/SceneComponents.h"
#include "platform/ui/UiComponents.h"

namespace to {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    RegisterSceneComponents(registry);
    RegisterRenderComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterPlatformAudioComponents(registry);
    RegisterUiComponents(registry);
}

}  // namespace to

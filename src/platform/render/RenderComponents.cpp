/*
 * Passes six component types to the given registry as template arguments; no component is created
 * here and no state is kept, so the result lives wholly in the caller's registry.
 */
#include "platform/render/RenderComponents.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"

namespace to {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera>();
    registry.Register<MeshRenderer>();
    registry.Register<SpriteRenderer>();
    registry.Register<Light>();
    registry.Register<RenderSettings>();
    registry.Register<ParticleEffect>();
}

}  // namespace to

// Registers the rendering components for scene files.
#pragma once

namespace to {
class ComponentRegistry;
// Camera, MeshRenderer, SpriteRenderer, Light, RenderSettings and ParticleEffect.
void RegisterRenderComponents(ComponentRegistry& registry);
}  // namespace to

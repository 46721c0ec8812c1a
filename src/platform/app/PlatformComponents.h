// Registers every engine component (scene, rendering, interface, physics, audio).
#pragma once

namespace to {
class ComponentRegistry;
void RegisterPlatformComponents(ComponentRegistry& registry);
}  // namespace to

// Registers the stacking-play components (spawner, boxes, stack, character, camera, coins).
#pragma once

namespace to {
class ComponentRegistry;
void RegisterPlayComponents(ComponentRegistry& registry);
}  // namespace to

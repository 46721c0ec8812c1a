// Registers the scene framework's own components (animation) for scene files.
#pragma once

namespace to {
class ComponentRegistry;
void RegisterSceneComponents(ComponentRegistry& registry);
}  // namespace to

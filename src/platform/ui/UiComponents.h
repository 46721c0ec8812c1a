// Registers the interface toolkit's components for scene files.
#pragma once

namespace to {
class ComponentRegistry;
void RegisterUiComponents(ComponentRegistry& registry);
}  // namespace to

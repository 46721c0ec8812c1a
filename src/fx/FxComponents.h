// Registers the presentation components for scene files.
#pragma once

namespace to {
class ComponentRegistry;
void RegisterFxComponents(ComponentRegistry& registry);
}  // namespace to

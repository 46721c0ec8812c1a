// Registers the round-flow components for scene files.
#pragma once

namespace to {
class ComponentRegistry;
void RegisterRoundComponents(ComponentRegistry& registry);
}  // namespace to

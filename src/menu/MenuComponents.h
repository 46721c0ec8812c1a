// Registers the menu components for scene files.
#pragma once

namespace to {
class ComponentRegistry;
void RegisterMenuComponents(ComponentRegistry& registry);
}  // namespace to

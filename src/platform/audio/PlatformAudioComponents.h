// Registers the engine's audio components for scene files.
#pragma once

namespace to {
class ComponentRegistry;
void RegisterPlatformAudioComponents(ComponentRegistry& registry);
}  // namespace to

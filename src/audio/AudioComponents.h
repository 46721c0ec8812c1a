// Registers the music and sound-effect switch components for scene files.
#pragma once

namespace to {
class ComponentRegistry;
void RegisterAudioComponents(ComponentRegistry& registry);
}  // namespace to

/*
 * Adds AudioPlayer to the given registry, the one component registered here.
 */
#include "platform/audio/PlatformAudioComponents.h"

#include "platform/audio/AudioPlayer.h"

namespace to {

void RegisterPlatformAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioPlayer>();
}

}  // namespace to

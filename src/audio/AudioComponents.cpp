/*
 * Enters both handler types in the caller's registry by type alone, keeping no state here.
 */
#include "audio/AudioComponents.h"

#include "audio/MusicHandler.h"
#include "audio/SoundFxHandler.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<MusicHandler>();
    registry.Register<SoundFxHandler>();
}

}  // namespace to

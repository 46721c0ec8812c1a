/*
 * Gives every load a fresh sampleless clip that keeps its path, and supplies the fallback device,
 * logging a warning whenever one is made.
 */
#include "platform/audio/SilentAudioDevice.h"

#include "platform/core/Log.h"

namespace to {

std::shared_ptr<SoundClip> SilentAudioDevice::Load(std::string_view path) {
    return std::make_shared<SoundClip>(std::string(path));
}

std::unique_ptr<AudioDevice> AudioDevice::MakeNull() {
    LogWarning("no audio device: every sound is silent");
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace to

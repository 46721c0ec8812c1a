/*
 * Passes a clip request on to the audio device the scene provides.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/scene/Scene.h"

namespace to {

std::shared_ptr<SoundClip> LoadSoundClip(const Scene& scene, std::string_view path) {
    return scene.Service<AudioDevice>().Load(path);
}

}  // namespace to

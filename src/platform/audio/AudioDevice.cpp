#include "platform/audio/AudioDevice.h"

#include "platform/scene/Scene.h"

namespace to {

std::shared_ptr<SoundClip> LoadSoundClip(const Scene& scene, std::string_view path) {
    if (AudioDevice* device = scene.Get<AudioDevice>()) return device->Load(path);
    return std::make_shared<SoundClip>(std::string(path));
}

}  // namespace to

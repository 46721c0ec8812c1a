/*
 * Turns a SoundEffect into a clip slot by its enum value: Bind fills the slots, Play reads them.
 */
#include "audio/EffectPlayer.h"

#include "audio/SoundFxHandler.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/SceneObject.h"

namespace to {

void EffectPlayer::Bind(SceneObject& object, std::initializer_list<SoundEffect> effects) {
    player = object.GetComponent<AudioPlayer>();
    soundSwitch = object.GetComponent<SoundFxHandler>();
    // Empties slots from an earlier Bind, so effects left out of the new list fall silent.
    clips = {};
    for (SoundEffect e : effects)
        clips[static_cast<size_t>(e)] = LoadSoundClip(object.GetScene(), PathOf(e));
}

bool EffectPlayer::On() const {
    const SoundFxHandler* gate = soundSwitch.Get();
    return gate && gate->SoundFXEnabled() && player;
}

void EffectPlayer::Play(SoundEffect effect) const {
    // The index is unchecked: a SoundEffect's value must stay below kSoundEffects.size().
    const std::shared_ptr<SoundClip>& clip = clips[static_cast<size_t>(effect)];
    if (clip && On()) player->PlayOneShot(*clip);
}

}  // namespace to

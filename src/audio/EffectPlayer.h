// One object's sound effects: the clips it plays, the AudioPlayer that plays them and the
// object's sound switch, asked at every play so that switching sound off silences every present
// object at once. Each component that makes sounds holds one instead of its own checks.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>

#include "data/SoundCatalog.h"
#include "platform/scene/Ref.h"

namespace to {

class AudioPlayer;
class SceneObject;
class SoundClip;
class SoundFxHandler;

class EffectPlayer {
  public:
    // Finds the object's AudioPlayer and SoundFxHandler and loads the clips of `effects`; call
    // it again to rebind. Without either component the object stays silent.
    void Bind(SceneObject& object, std::initializer_list<SoundEffect> effects);
    // Sound is on for this object and it has a player to play with.
    bool On() const;
    // Plays the effect over whatever else this object plays; nothing when sound is off or the
    // effect was not bound.
    void Play(SoundEffect effect) const;

  private:
    Ref<AudioPlayer> player;
    Ref<SoundFxHandler> soundSwitch;
    std::array<std::shared_ptr<SoundClip>, kSoundEffects.size()> clips;
};

}  // namespace to

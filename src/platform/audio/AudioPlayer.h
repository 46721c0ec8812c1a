// The component that plays sounds for its object: one-shot effects, its own clip, and for a
// music player the clip on the device's music stream with a position that can be read and set.
// Everything it plays belongs to it: disabling it stops its effects and pauses its music,
// destroying it cuts both.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class AudioPlayer final : public Component {
    TO_COMPONENT(AudioPlayer)
  public:
    // Scene fields, in declaration order.
    std::string clip;          // resource path of the clip Play() plays ("Sounds/theme")
    bool loop = false;         // Play() repeats the clip until stopped
    bool playOnStart = false;  // plays the clip before the first frame and when re-enabled
    float volume = 1.0f;       // 0 to 1
    bool music = false;        // the clip goes to the device's one music stream

    void Fields(FieldVisitor& f) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    // An effect on a channel of its own, over whatever else plays; ignored while disabled.
    void PlayOneShot(const SoundClip& sound, float volumeScale = 1.0f);
    // Starts the clip from its start, a music player's clip at the position kept while it did
    // not hold the stream (see Time). Ignored while disabled or without a clip.
    void Play();
    // Stops the clip and every effect of this player; a music player's position goes back to 0.
    void Stop();
    // Changing the clip stops a music player's stream and its position goes back to 0.
    void SetClip(std::shared_ptr<SoundClip> sound);
    const std::shared_ptr<SoundClip>& Clip() const { return loaded; }
    void SetVolume(float v);
    bool IsPlaying() const;
    // Playback position in seconds. Only the music stream has one: an effect player reports 0
    // and ignores SetTime. While this player does not hold the stream (stopped, or disabled
    // before it could start) the position is kept and the next Play starts there.
    double Time() const;
    void SetTime(double seconds);

  private:
    bool OwnsMusic() const;

    AudioDevice* device = nullptr;
    AudioDevice::PlayerId id = 0;
    AudioDevice::VoiceId voice = 0;  // the effect player's own clip
    std::shared_ptr<SoundClip> loaded;
    double pendingTime = 0.0;
    bool resumeOnEnable = false;  // it was playing when it was disabled
    bool startDone = false;       // OnStart has run
};

}  // namespace to

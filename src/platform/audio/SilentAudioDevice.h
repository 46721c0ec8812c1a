// The audio device of a scene nobody gave one: clips are silent and read nothing, nothing plays
// and the music stream stays empty, so players behave as if every sound had ended at once.
#pragma once

#include "platform/audio/AudioDevice.h"

namespace to {

class SilentAudioDevice final : public AudioDevice {
  public:
    void SetAssetRoot(std::string /*root*/) override {}
    std::shared_ptr<SoundClip> Load(std::string_view path) override;
    PlayerId AddPlayer(std::string /*name*/) override { return ++lastPlayer; }
    void RemovePlayer(PlayerId /*player*/) override {}
    VoiceId PlaySound(PlayerId /*player*/, const SoundClip& /*clip*/, float /*volume*/,
                      bool /*loop*/, uint64_t /*frame*/) override {
        return 0;
    }
    bool IsSoundPlaying(VoiceId /*voice*/) const override { return false; }
    void StopSound(VoiceId /*voice*/) override {}
    void StopSounds(PlayerId /*player*/) override {}
    void PlayMusic(PlayerId /*player*/, const SoundClip& /*clip*/, float /*volume*/, bool /*loop*/,
                   double /*startSeconds*/, uint64_t /*frame*/) override {}
    void StopMusic() override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void SetMusicVolume(float /*volume*/) override {}
    PlayerId MusicOwner() const override { return 0; }
    bool IsMusicPlaying() const override { return false; }
    double MusicPosition() const override { return 0.0; }
    void SetMusicPosition(double /*seconds*/) override {}
    void SetMuted(bool on) override { muted = on; }
    bool Muted() const override { return muted; }
    void SetPaused(bool /*paused*/) override {}
    void Update(float /*dt*/) override {}

  private:
    PlayerId lastPlayer = 0;
    bool muted = false;
};

}  // namespace to

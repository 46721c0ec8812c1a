// The audio device of a run whose output opens after its first frame is shown: opening one can
// take a tenth of a second of waiting on the system, which the first picture need not wait for.
// Until the output is there, a stand-in plays nothing and keeps time, so the music's position
// runs on as if it were heard; once it is there, everything goes to it and carries on where it
// stands. The music goes on from where it had got to and a looping effect starts over; a one-shot
// effect asked for before is not heard, as one asked for while every channel is busy.
//
// Ids given before the output opened stay valid: the players and loops keep theirs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"

namespace to {

class LateAudioDevice final : public AudioDevice {
  public:
    // Asked once a frame until it settles: false while the output is still opening; true once
    // it has, with the device, or with null and one line in `why`.
    using Source = std::function<bool(std::unique_ptr<AudioDevice>& device, std::string& why)>;

    // From the next Update on, the output is asked for. Without a source the stand-in stays.
    void Await(Source source);
    // The output is open and everything goes to it.
    bool Opened() const { return opened != nullptr; }

    void SetAssetRoot(std::string root) override { Now().SetAssetRoot(std::move(root)); }
    std::shared_ptr<SoundClip> Load(std::string_view path) override { return Now().Load(path); }
    void TakeClips(SoundClipCache&& loaded) override { Now().TakeClips(std::move(loaded)); }

    PlayerId AddPlayer(std::string name) override { return Now().AddPlayer(std::move(name)); }
    void RemovePlayer(PlayerId player) override;

    VoiceId PlaySound(PlayerId player, const SoundClip& clip, float volume, bool loop,
                      uint64_t frame) override;
    bool IsSoundPlaying(VoiceId voice) const override;
    void StopSound(VoiceId voice) override;
    void StopSounds(PlayerId player) override;

    void PlayMusic(PlayerId player, const SoundClip& clip, float volume, bool loop,
                   double startSeconds, uint64_t frame) override {
        Now().PlayMusic(Given(player), clip, volume, loop, startSeconds, frame);
    }
    void StopMusic() override { Now().StopMusic(); }
    void PauseMusic() override { Now().PauseMusic(); }
    void ResumeMusic() override { Now().ResumeMusic(); }
    void SetMusicVolume(float volume) override { Now().SetMusicVolume(volume); }
    PlayerId MusicOwner() const override;
    bool IsMusicPlaying() const override { return Now().IsMusicPlaying(); }
    double MusicPosition() const override { return Now().MusicPosition(); }
    void SetMusicPosition(double seconds) override { Now().SetMusicPosition(seconds); }

    void SetMuted(bool muted) override { Now().SetMuted(muted); }
    bool Muted() const override { return Now().Muted(); }
    void SetPaused(bool paused) override { Now().SetPaused(paused); }
    // Keeps time, then asks for the output and hands over to it once it is there.
    void Update(float dt) override;

  private:
    // The stand-in's ids carry the top bit, which the output's own never reach.
    static constexpr PlayerId kEarlyPlayer = PlayerId{1} << 31;
    static constexpr VoiceId kEarlyVoice = VoiceId{1} << 63;

    AudioDevice& Now() { return opened ? *opened : static_cast<AudioDevice&>(standIn); }
    const AudioDevice& Now() const {
        return opened ? *opened : static_cast<const AudioDevice&>(standIn);
    }
    // The id the device in use knows a player or a voice by; 0 for one that is gone.
    PlayerId Given(PlayerId player) const;
    VoiceId Given(VoiceId voice) const;

    NullAudioDevice standIn{0, kEarlyPlayer, kEarlyVoice};
    std::unique_ptr<AudioDevice> opened;
    Source source;
    // The stand-in's ids and the output's for the same players and loops.
    std::vector<std::pair<PlayerId, PlayerId>> players;
    std::vector<std::pair<VoiceId, VoiceId>> loops;
};

}  // namespace to

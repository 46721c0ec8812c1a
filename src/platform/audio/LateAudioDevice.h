// An audio device whose output opens after the scene has loaded, and whose clips are read only
// then, so that opening the output, reading the sound files and converting them do not hold
// back the first frame (a page may fetch the files after it). Until Open it hands out stand-ins
// for the clips, keeps the players, and holds the music where it was asked to start; effects
// asked for meanwhile are not started, as nothing could be heard of them. Open reads the clips
// and hands all of it to the output, which plays the music from its held place: what is heard
// from then on is what the output would have played had it been open from the start.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace to {

class LateAudioDevice final : public AudioDevice {
  public:
    // `open` makes the output; a null one leaves the device silent for good.
    explicit LateAudioDevice(std::function<std::unique_ptr<AudioDevice>()> open)
        : opener(std::move(open)) {}

    // Opens the output once; later calls do nothing.
    void Open();
    bool IsOpen() const { return opened; }

    void SetAssetRoot(std::string root) override;
    std::shared_ptr<SoundClip> Load(std::string_view path) override;

    PlayerId AddPlayer(std::string name) override;
    void RemovePlayer(PlayerId player) override;

    VoiceId PlaySound(PlayerId player, const SoundClip& clip, float volume, bool loop,
                      uint64_t frame) override;
    bool IsSoundPlaying(VoiceId voice) const override;
    void StopSound(VoiceId voice) override;
    void StopSounds(PlayerId player) override;

    void PlayMusic(PlayerId player, const SoundClip& clip, float volume, bool loop,
                   double startSeconds, uint64_t frame) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SetMusicVolume(float volume) override;
    PlayerId MusicOwner() const override;
    bool IsMusicPlaying() const override;
    double MusicPosition() const override;
    void SetMusicPosition(double seconds) override;

    void SetMuted(bool on) override;
    bool Muted() const override { return muted; }
    void SetPaused(bool on) override;
    void Update(float dt) override;

  private:
    // The output's player for one of ours; 0 for none (not open, or no such player).
    PlayerId Outer(PlayerId player) const;
    void Pair(PlayerId ours, PlayerId theirs);

    std::function<std::unique_ptr<AudioDevice>()> opener;
    std::unique_ptr<AudioDevice> out;
    bool opened = false;

    std::string assetRoot = "assets";
    // The stand-ins handed out before Open, and from Open on the clips they stand for: a
    // stand-in given back to the device plays as its clip.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Standing {
        std::shared_ptr<SoundClip> standIn, clip;
    };
    std::unordered_map<std::string, Standing, Hash, std::equal_to<>> clips;
    std::vector<std::string> order;
    const SoundClip& Real(const SoundClip& clip) const;
    // Our players and the output's, once it is open.
    PlayerId nextPlayer = 1;
    std::unordered_map<PlayerId, std::string> waiting;
    std::unordered_map<PlayerId, PlayerId> outer, inner;

    // The music as it was asked for before the output opened; it stands still, as an output
    // that is not there yet plays nothing.
    struct Music {
        PlayerId owner = 0;
        std::string path;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
        double position = 0.0;
        uint64_t frame = 0;
    } music;
    bool muted = false;
    bool paused = false;
};

}  // namespace to

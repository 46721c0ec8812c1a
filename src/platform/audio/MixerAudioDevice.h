// The real audio output on SDL_mixer: effects as chunks on a fixed set of channels, each channel
// remembered with the player that started it, and the music on our own exact-position stream.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/audio/MixerMusicStream.h"
#include "platform/audio/PeakLimiter.h"
#include "platform/audio/SoundClipCache.h"

namespace to {

class MixerAudioDevice final : public AudioDevice {
    struct Token {};

  public:
    // Effects that can sound at once; a play with every channel busy is dropped.
    static constexpr int kChannels = 32;
    // Headroom: SDL_mixer adds every channel into 16 bits and clips the sum, so the music and
    // each effect go in below their own volume. With these the game's busiest moment (the
    // music at its loudest under three of its effects at once) stays below full scale.
    static constexpr float kMusicGain = 0.65f;
    static constexpr float kEffectsGain = 0.5f;
    // The finished mix is raised by this and held under the ceiling (PeakLimiter): a round with
    // its effects at about -18 dB RMS, the loudness phone games are heard at, peaks at -1 dBFS.
    static constexpr float kOutputGain = 1.78f;      // +5 dB
    static constexpr float kOutputCeiling = 0.891f;  // -1 dBFS
    static constexpr float kLimiterRelease = 0.15f;

    // Opens the system's audio output; null with one line in `error` when there is none (the
    // app then runs with the null device).
    static std::unique_ptr<MixerAudioDevice> Open(std::string* error);
    // Takes over an output SDL_mixer has open, with a count on SDL's audio subsystem: both are
    // let go of when the device dies (MixerAudioOpener opens them).
    static std::unique_ptr<MixerAudioDevice> Adopt(const MixerLibrary& library);
    // Made only by Open, once the output is open.
    MixerAudioDevice(Token, const MixerLibrary& library) : mix(library) {}
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override;

    void SetAssetRoot(std::string root) override { clips.SetAssetRoot(std::move(root)); }
    // Converts an effect for the output as it loads, so that no sound is decoded in a frame,
    // and then lets go of the clip's own samples: only the converted copy is kept. Compressed
    // music is kept as it is and decoded on the audio thread while it plays.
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
    PlayerId MusicOwner() const override { return musicOwner; }
    bool IsMusicPlaying() const override;
    double MusicPosition() const override;
    void SetMusicPosition(double seconds) override;

    void SetMuted(bool muted) override;
    bool Muted() const override { return muted; }
    void SetPaused(bool paused) override;
    // Says once when the playing track turned out damaged.
    void Update(float dt) override;

  private:
    struct Channel {
        PlayerId player = 0;
        VoiceId voice = 0;
    };
    Mix_Chunk* ChunkFor(const SoundClip& clip);
    void ApplyMusicVolume();
    void ApplyMusicHold();

    SoundClipCache clips;
    // Samples in the output's format, made once per resource path (the cache hands out one clip
    // per path), with the chunk SDL_mixer plays them through; music tracks in plain samples are
    // converted the same way and read by the stream.
    struct Converted {
        std::vector<uint8_t> samples;
        Mix_Chunk* chunk = nullptr;  // over `samples`; null when the clip cannot be converted
    };
    std::unordered_map<std::string, Converted> chunks;
    const MixerLibrary& mix;
    std::unique_ptr<MixerMusicStream> stream;
    std::unique_ptr<PeakLimiter> limiter;  // run on the audio thread only, after the mix
    std::array<Channel, kChannels> channels{};
    std::unordered_map<PlayerId, std::string> players;
    PlayerId nextPlayer = 1;
    VoiceId nextVoice = 1;
    PlayerId musicOwner = 0;
    std::string musicPath;  // the stream's latest track, for its error line
    bool musicPaused = false;
    float musicVolume = 1.0f;
    bool muted = false;
    bool paused = false;
};

}  // namespace to

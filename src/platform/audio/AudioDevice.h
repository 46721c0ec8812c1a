// The process's one audio output: effects on channels owned by players, and one music stream
// whose position can be read and set. The app owns it and provides it to the scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/SoundClip.h"

namespace to {

class Scene;

class AudioDevice {
  public:
    // A registered player; 0 is nobody. Every sound belongs to the player that started it.
    using PlayerId = uint32_t;
    // One started effect; 0 means nothing was started (a silent clip, no free channel).
    using VoiceId = uint64_t;

    virtual ~AudioDevice() = default;
    // The stand-in for a scene that has none (Scene::Service): silent clips, nothing plays; says
    // so once in the log.
    static std::unique_ptr<AudioDevice> MakeNull();

    // Resource paths are relative to this folder ("Sounds/beep" is <root>/Sounds/beep.wav).
    virtual void SetAssetRoot(std::string root) = 0;
    // The clip for a resource path, read on first use and shared after; never null. A missing
    // or damaged file logs one error line and gives a silent clip.
    virtual std::shared_ptr<SoundClip> Load(std::string_view path) = 0;

    // `name` labels the player in logs and recordings (its object's name).
    virtual PlayerId AddPlayer(std::string name) = 0;
    // Cuts everything the player plays, the music stream included, and forgets the player.
    virtual void RemovePlayer(PlayerId player) = 0;

    // Effects. `volume` is 0 to 1; `frame` is the scene's frame number, which recordings keep.
    virtual VoiceId PlaySound(PlayerId player, const SoundClip& clip, float volume, bool loop,
                              uint64_t frame) = 0;
    virtual bool IsSoundPlaying(VoiceId voice) const = 0;
    virtual void StopSound(VoiceId voice) = 0;
    // Cuts every effect of the player (not its music).
    virtual void StopSounds(PlayerId player) = 0;

    // The music stream: one clip at a time, started `startSeconds` into the clip. Starting it
    // for another player takes the stream from the one that had it.
    virtual void PlayMusic(PlayerId player, const SoundClip& clip, float volume, bool loop,
                           double startSeconds, uint64_t frame) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // The player whose clip the stream holds (playing, paused or run out); 0 when stopped.
    virtual PlayerId MusicOwner() const = 0;
    // Started, not paused and not run out.
    virtual bool IsMusicPlaying() const = 0;
    // Seconds into the stream's clip; 0 when nothing is loaded.
    virtual double MusicPosition() const = 0;
    virtual void SetMusicPosition(double seconds) = 0;

    // Muted output keeps everything running, positions included; it is just not heard.
    virtual void SetMuted(bool muted) = 0;
    virtual bool Muted() const = 0;
    // While the app is in the background everything holds still and then continues.
    virtual void SetPaused(bool paused) = 0;
    // Once a frame from the app's loop, with the frame's real (unscaled) delta in seconds.
    virtual void Update(float dt) = 0;
};

// The clip for `path` from the scene's audio device; a silent clip when the scene has none, so
// components load their clips the same way in tests that run without audio.
std::shared_ptr<SoundClip> LoadSoundClip(const Scene& scene, std::string_view path);

}  // namespace to

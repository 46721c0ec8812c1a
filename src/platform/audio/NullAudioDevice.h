// The audio device of headless runs and tests: it plays nothing and keeps a record of the latest
// plays (clip, player, frame) for tests to read; sounds and the music position advance with the
// frame deltas it is given. The record is bounded, so a long run stays flat in memory.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundClipCache.h"

namespace to {

class NullAudioDevice final : public AudioDevice {
  public:
    struct PlayRecord {
        std::string clip;    // the clip's name, "beep"
        std::string path;    // its resource path, "Sounds/beep"
        std::string player;  // the player's name
        PlayerId playerId = 0;
        uint64_t frame = 0;  // the scene frame it was started on
        double time = 0.0;   // device seconds (sum of Update deltas) when it was started
        bool music = false;  // started on the music stream
        bool loop = false;
        double start = 0.0;  // music: seconds into the clip where it started
        float volume = 1.0f;
        bool muted = false;   // the device was muted
        bool silent = false;  // the clip failed to load, so nothing was heard
    };

    // Plays kept by default: far more than a test looks at, little memory.
    static constexpr size_t kDefaultRecordLimit = 1024;
    // `recordLimit` 0 keeps no record (the game's own headless runs).
    explicit NullAudioDevice(size_t recordLimitIn = kDefaultRecordLimit)
        : recordLimit(recordLimitIn) {}

    void SetAssetRoot(std::string root) override { clips.SetAssetRoot(std::move(root)); }
    std::shared_ptr<SoundClip> Load(std::string_view path) override { return clips.Load(path); }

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
    void PauseMusic() override { music.paused = true; }
    void ResumeMusic() override { music.paused = false; }
    void SetMusicVolume(float volume) override { music.volume = volume; }
    PlayerId MusicOwner() const override { return music.owner; }
    bool IsMusicPlaying() const override;
    double MusicPosition() const override { return music.owner ? music.position : 0.0; }
    void SetMusicPosition(double seconds) override;

    void SetMuted(bool on) override { muted = on; }
    bool Muted() const override { return muted; }
    void SetPaused(bool on) override { paused = on; }
    void Update(float dt) override;

    // The latest plays, at most the record limit, silent clips included, oldest first.
    const std::deque<PlayRecord>& Plays() const { return plays; }
    // How often a clip (by name) was heard among the recorded plays: silent clips do not count,
    // muted plays do.
    int PlayCount(std::string_view clipName) const;
    // Effects still sounding.
    size_t ActiveSounds() const { return voices.size(); }
    float MusicVolume() const { return music.volume; }
    bool MusicPaused() const { return music.paused; }
    const std::string& MusicClip() const { return music.path; }
    double Time() const { return time; }
    void ClearPlays() { plays.clear(); }
    // 0 keeps no record from now on: a run that reads none then costs no allocation a play.
    void SetRecordLimit(size_t limit) {
        recordLimit = limit;
        while (plays.size() > recordLimit) plays.pop_front();
    }

  private:
    struct Voice {
        VoiceId id;
        PlayerId player;
        double remaining;
        bool loop;
    };
    struct Music {
        PlayerId owner = 0;
        std::string path;
        double length = 0.0;
        double position = 0.0;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
        bool ended = false;
    };
    void Record(PlayerId player, const SoundClip& clip, float volume, bool loop, uint64_t frame,
                bool isMusic, double start);

    SoundClipCache clips;
    struct Player {
        PlayerId id = 0;  // 0: a free slot, kept with its name's storage for the next player
        std::string name;
    };
    Player* FindPlayer(PlayerId id);

    std::vector<Player> players;
    std::vector<Voice> voices;
    std::deque<PlayRecord> plays;
    size_t recordLimit;
    Music music;
    PlayerId nextPlayer = 1;
    VoiceId nextVoice = 1;
    double time = 0.0;
    bool muted = false;
    bool paused = false;
};

}  // namespace to

// The music stream, mixed by our own hook into SDL_mixer's output. SDL_mixer's own music seeks
// only to whole seconds, and a track change has to continue at the exact place, so the stream
// reads from a position we keep ourselves: a compressed track is decoded there a block at a
// time as it is mixed, a plain one is held in the output's format.
#pragma once

#include <SDL_mixer.h>

#include "platform/audio/MixerLibrary.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/MusicDecoder.h"

namespace to {

class MixerMusicStream {
  public:
    // Output frames mixed from one decoded block.
    static constexpr size_t kBlockFrames = 1024;

    // Installs itself as SDL_mixer's music hook; the output must be open.
    explicit MixerMusicStream(const MixerLibrary& library);
    MixerMusicStream(const MixerMusicStream&) = delete;
    MixerMusicStream& operator=(const MixerMusicStream&) = delete;
    // Removes the hook; after that the audio thread no longer reads any track.
    ~MixerMusicStream();

    // Plays `chunk` (samples in the output's format, kept alive by the caller until Stop or
    // another Start) from `seconds` in; volume 0 to MIX_MAX_VOLUME.
    void Start(const Mix_Chunk& chunk, bool loop, double seconds, int volume);
    // Plays an Ogg file from `seconds` in, decoded as it is mixed. False with one line in
    // `error`, and the stream stopped, when the file cannot be opened.
    bool Start(std::shared_ptr<const std::vector<uint8_t>> ogg, bool loop, double seconds,
               int volume, std::string* error);
    void Stop();
    // Held: nothing is mixed and the position stands still.
    void SetHeld(bool held);
    void SetVolume(int volume);
    double Position() const;
    void SetPosition(double seconds);
    // A track is loaded and has not run out.
    bool Active() const;
    // True once per track when a part of it could not be decoded while it played (that part is
    // silent), so the frame thread can say so.
    bool TakeDamaged() { return damaged.exchange(false); }

  private:
    static void Mix(void* self, Uint8* out, int length);
    size_t OffsetOf(double seconds) const;  // under the lock
    // Under the lock; hands back the decoder it drops, to be freed outside the lock.
    std::unique_ptr<MusicDecoder> Clear();

    const MixerLibrary& mix;
    mutable std::mutex lock;                // the audio thread's Mix against everything else
    const Uint8* samples = nullptr;         // a track in the output's format
    std::unique_ptr<MusicDecoder> decoder;  // or one decoded as it plays
    std::vector<int16_t> block;             // kBlockFrames decoded frames, made once
    size_t frames = 0;                      // the track's length in output frames
    size_t at = 0;                          // the next frame to mix
    bool loop = false;
    bool ended = false;
    bool held = false;
    bool damageNoted = false;  // this track's damage was raised already
    std::atomic<bool> damaged{false};
    int volume = MIX_MAX_VOLUME;
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    size_t frameBytes = 0;
};

}  // namespace to

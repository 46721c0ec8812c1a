// The music stream, mixed by our own hook into SDL_mixer's output. SDL_mixer's own WAV music
// seeks only to whole seconds, and a track change has to continue at the exact place, so the
// track is held decoded in the output's format and read from a position we keep ourselves.
#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <mutex>

namespace to {

class MixerMusicStream {
  public:
    // Installs itself as SDL_mixer's music hook; the output must be open.
    MixerMusicStream();
    MixerMusicStream(const MixerMusicStream&) = delete;
    MixerMusicStream& operator=(const MixerMusicStream&) = delete;
    // Removes the hook; after that the audio thread no longer reads any chunk.
    ~MixerMusicStream();

    // Plays `chunk` (decoded by SDL_mixer into the output's format, kept alive by the caller
    // until Stop or another Start) from `seconds` in; volume 0 to MIX_MAX_VOLUME.
    void Start(const Mix_Chunk& chunk, bool loop, double seconds, int volume);
    void Stop();
    // Held: nothing is mixed and the position stands still.
    void SetHeld(bool held);
    void SetVolume(int volume);
    double Position() const;
    void SetPosition(double seconds);
    // A track is loaded and has not run out.
    bool Active() const;

  private:
    static void Mix(void* self, Uint8* out, int length);
    size_t OffsetOf(double seconds) const;  // under the lock

    mutable std::mutex lock;  // the audio thread's Mix against everything else
    const Uint8* samples = nullptr;
    size_t bytes = 0;
    size_t at = 0;  // byte offset of the next frame to mix
    bool loop = false;
    bool ended = false;
    bool held = false;
    int volume = MIX_MAX_VOLUME;
    int frequency = 0;
    Uint16 format = 0;
    size_t frameBytes = 0;
};

}  // namespace to

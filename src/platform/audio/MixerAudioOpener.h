// Opens the audio output while the game goes on. Loading SDL_mixer and opening the output can
// take a tenth of a second, most of it spent waiting on the system: no frame need wait for it.
//
// SDL's audio subsystem itself is started on the calling (main) thread, as SDL's subsystem
// counts are not guarded; the thread only loads the library and opens the output. It must be
// made once the window's hints are set and SDL's video is up, since the output reads hints as
// it opens. Take joins the thread, so nothing it wrote is read before it has finished.
//
// When no output opens, SDL's audio is let go of only when the opener dies: quitting it can wait
// on SDL's own device-watching thread for as long again, which a frame must not.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/audio/MixerLibrary.h"

namespace to {

class MixerAudioDevice;

class MixerAudioOpener {
  public:
    // `threaded` false (and always in a page, which has no threads) opens it here and now.
    explicit MixerAudioOpener(bool threaded);
    MixerAudioOpener(const MixerAudioOpener&) = delete;
    MixerAudioOpener& operator=(const MixerAudioOpener&) = delete;
    // Waits for the thread, and closes an output nobody took.
    ~MixerAudioOpener();

    // The opening has ended, one way or the other: Take will not wait.
    bool Ready() const { return done.load(std::memory_order_acquire); }
    // The open output as a device, once; null with one line in `error` when there is none.
    std::unique_ptr<MixerAudioDevice> Take(std::string* error);

  private:
    void OpenOutput();

    std::thread opening;
    std::atomic<bool> done{false};
    bool sdlAudio = false;  // our count on SDL's audio subsystem, until a device holds it
    // The thread's own until it is joined.
    const MixerLibrary* mix = nullptr;
    bool open = false;
    std::string why;
};

}  // namespace to

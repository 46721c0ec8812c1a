// Opens the audio output while the rest of start-up goes on. On a machine with a real audio
// path, loading SDL_mixer and opening the output takes about a tenth of a second, all of it
// spent waiting on the system: the first frame need not wait for it.
//
// SDL's audio subsystem itself is started on the calling (main) thread, as SDL's subsystem
// counts are not guarded; the thread only loads the library and opens the output. It must be
// made once the window's hints are set and SDL's video is up, since the output reads hints as
// it opens. Take joins the thread, so nothing it wrote is read before it has finished.
#pragma once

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

    // The open output as a device, once; null with one line in `error` when there is none.
    std::unique_ptr<MixerAudioDevice> Take(std::string* error);

  private:
    void OpenOutput();

    std::thread opening;
    bool sdlAudio = false;  // our count on SDL's audio subsystem, until a device holds it
    // The thread's own until it is joined.
    const MixerLibrary* mix = nullptr;
    bool open = false;
    std::string why;
};

}  // namespace to

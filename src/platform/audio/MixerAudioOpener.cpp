#include "platform/audio/MixerAudioOpener.h"

#include <SDL.h>

#include <system_error>

#include "platform/audio/MixerAudioDevice.h"

namespace to {

MixerAudioOpener::MixerAudioOpener(bool threaded) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no audio output: ") + SDL_GetError();
        done = true;
        return;
    }
    sdlAudio = true;
#ifdef __EMSCRIPTEN__
    threaded = false;
#endif
    if (threaded) {
        try {
            opening = std::thread([this] { OpenOutput(); });
            return;
        } catch (const std::system_error&) {
            // No thread to be had: the output opens here, only later than it could.
        }
    }
    OpenOutput();
}

MixerAudioOpener::~MixerAudioOpener() {
    if (opening.joinable()) opening.join();
    if (open) mix->CloseAudio();
    if (sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioOpener::OpenOutput() {
    mix = MixerLibrary::Get(&why);
    // 1024 frames at 44.1 kHz: about 23 ms from a tap to its sound. SDL keeps its error line
    // per thread, so it is read here.
    if (mix && mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        why = std::string("cannot open the audio output: ") + SDL_GetError();
    else if (mix)
        open = true;
    done.store(true, std::memory_order_release);
}

std::unique_ptr<MixerAudioDevice> MixerAudioOpener::Take(std::string* error) {
    if (opening.joinable()) opening.join();
    if (!open) {
        if (error) *error = why.empty() ? "the audio output was taken already" : why;
        why.clear();
        return nullptr;
    }
    // The device closes the output and lets go of SDL's audio from here on.
    open = false;
    sdlAudio = false;
    why.clear();
    return MixerAudioDevice::Adopt(*mix);
}

}  // namespace to

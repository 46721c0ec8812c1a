// SDL_mixer, loaded when the audio output is first opened rather than when the process starts.
// The library brings some forty others with it (MIDI synthesis and its sound fonts, trackers,
// FLAC, MP3, Opus and everything they need) that the game never uses: linked, the loader would
// map and relocate every one of them before the first frame. We use channels, raw chunks and a
// music hook and a post-mix step, so the few functions we call are looked up by name.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace to {

struct MixerLibrary {
    // The loaded library; null with one line in `error` when it is missing or lacks a function.
    // Loaded once per process and never unloaded (the audio thread may still run its code).
    static const MixerLibrary* Get(std::string* error);

    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize);
    void (*CloseAudio)();
    int (*AllocateChannels)(int channels);
    int (*QuerySpec)(int* frequency, Uint16* format, int* channels);
    Mix_Chunk* (*QuickLoadRaw)(Uint8* memory, Uint32 length);
    void (*FreeChunk)(Mix_Chunk* chunk);
    int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops);
    int (*HaltChannel)(int channel);
    int (*Playing)(int channel);
    void (*Pause)(int channel);
    void (*Resume)(int channel);
    int (*Volume)(int channel, int volume);
    int (*MasterVolume)(int volume);
    void (*HookMusic)(void (*mix)(void* user, Uint8* stream, int length), void* user);
    void (*SetPostMix)(void (*mix)(void* user, Uint8* stream, int length), void* user);
};

}  // namespace to

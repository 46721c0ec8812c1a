/*
 * Gives the audio code one table of SDL_mixer functions. In a web page the linker supplies them;
 * elsewhere the library is opened and each function is looked up by name. That second table is
 * handed out only when every lookup has succeeded.
 */
#include "platform/audio/MixerLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace to {
namespace {

#ifdef __EMSCRIPTEN__
// A page links everything into one module: the functions are simply there.
const MixerLibrary* Load(std::string*) {
    static const MixerLibrary linked{
        Mix_OpenAudio, Mix_CloseAudio,  Mix_AllocateChannels, Mix_QuerySpec, Mix_QuickLoad_RAW,
        Mix_FreeChunk, Mix_PlayChannel, Mix_HaltChannel,      Mix_Playing,   Mix_Pause,
        Mix_Resume,    Mix_Volume,      Mix_MasterVolume,     Mix_HookMusic};
    return &linked;
}
#else
// Writes null into `out` when the name is absent. `missing` keeps just the first such name, so the
// lookups can run in a row and be judged once at the end.
template <class F>
bool Find(void* library, const char* name, F& out, std::string& missing) {
    out = reinterpret_cast<F>(::dlsym(library, name));
    if (!out && missing.empty()) missing = name;
    return out != nullptr;
}

const MixerLibrary* Load(std::string* error) {
    static MixerLibrary table;
    // RTLD_NOW resolves the library's own references here, so a broken installation fails with a
    // message instead of during a later call.
    void* library = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        if (error) *error = std::string("cannot load SDL_mixer: ") + ::dlerror();
        return nullptr;
    }
    std::string missing;
    Find(library, "Mix_OpenAudio", table.OpenAudio, missing);
    Find(library, "Mix_CloseAudio", table.CloseAudio, missing);
    Find(library, "Mix_AllocateChannels", table.AllocateChannels, missing);
    Find(library, "Mix_QuerySpec", table.QuerySpec, missing);
    Find(library, "Mix_QuickLoad_RAW", table.QuickLoadRaw, missing);
    Find(library, "Mix_FreeChunk", table.FreeChunk, missing);
    Find(library, "Mix_PlayChannel", table.PlayChannel, missing);
    Find(library, "Mix_HaltChannel", table.HaltChannel, missing);
    Find(library, "Mix_Playing", table.Playing, missing);
    Find(library, "Mix_Pause", table.Pause, missing);
    Find(library, "Mix_Resume", table.Resume, missing);
    Find(library, "Mix_Volume", table.Volume, missing);
    Find(library, "Mix_MasterVolume", table.MasterVolume, missing);
    Find(library, "Mix_HookMusic", table.HookMusic, missing);
    Find(library, "Mix_SetPostMix", table.SetPostMix, missing);
    if (!missing.empty()) {
        if (error) *error = "SDL_mixer lacks " + missing + " (older than 2.6?)";
        return nullptr;
    }
    return &table;
}
#endif

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string* error) {
    // Looked up once: every later open of the output uses the same table.
    static std::string why;
    // Runs a single time even if two threads arrive together, and needs `why` declared before it.
    // A failure sticks: later calls get null and the same line, without another attempt.
    static const MixerLibrary* const loaded = Load(&why);
    if (!loaded && error) *error = why;
    return loaded;
}

}  // namespace to

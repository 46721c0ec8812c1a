/*
 * Turns a command line into an exit code. Run sets up logging, out-of-memory handling and stop
 * signals before it parses, so they are in place for whatever follows. Help and version are
 * answered before any device or store is touched; otherwise an AppRun, or RunInPage in a browser,
 * plays the game.
 */
#include "platform/app/App.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/app/AppRun.h"
#include "platform/app/GameOptions.h"
#include "platform/app/OutOfMemory.h"
#include "platform/app/StopSignals.h"
#include "platform/core/Log.h"
#include "platform/core/OutputFile.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/WebRun.h"
#endif

namespace to {

std::string AssetRoot(const std::string& variable) {
    // A variable that is set but empty counts as unset, so it cannot make the root an empty path.
    if (const char* env = variable.empty() ? nullptr : std::getenv(variable.c_str()); env && *env)
        return env;
    char* base = SDL_GetBasePath();
    // SDL's base path ends in a separator, so "/opt/game/" gives "/opt/game/assets"; without a
    // base path the folder is relative to the working directory.
    std::string root = base ? std::string(base) + "assets" : std::string("assets");
    if (base) SDL_free(base);
    return root;
}

int App::Run(int argc, const char* const* argv) {
    Log::SetProgram(info.program);
    OutOfMemory::Install(info.program.c_str());
    StopSignals::Install();
    try {
        return RunArguments(argc, argv);
    } catch (const std::bad_alloc&) {
        // Unwinding has already destroyed an AppRun made in RunWith, and its destructor has joined
        // the scene reader thread.
        OutOfMemory::Report();
        return OutOfMemory::kExitCode;
    }
}

int App::RunArguments(int argc, const char* const* argv) {
    AppOptions options;
    std::string error;
    GameOptions* own = game.Options();
    if (!ParseArguments(argc, argv, options, error, own)) {
        std::fprintf(stderr, "%s: %s\n", info.program.c_str(), error.c_str());
        return 2;
    }
    if (options.help || options.version) {
        // Asked for, so not seeing it is a failure: a closed or full output is exit 1.
        const std::string text =
            options.help ? UsageText(info.program, own) : info.program + " " + info.version + "\n";
        if (OutputFile::Write("-", text.data(), text.size(), &error)) return 0;
        std::fprintf(stderr, "%s: %s: %s\n", info.program.c_str(),
                     options.help ? "--help" : "--version", error.c_str());
        return 1;
    }
    return RunWith(options);
}

int App::RunWith(const AppOptions& options) {
#ifdef __EMSCRIPTEN__
    return RunInPage(game, info, options);
#endif
    // The first step to return a non-zero code ends the run, so Loop and Shutdown only see a fully
    // prepared one. CheckOutputs reads the store's paths and so must follow OpenStore.
    AppRun run(game, info, options);
    // The window comes up while the scene file is read; nothing of the player's is touched until
    // the file is known to be good.
    for (int (AppRun::*step)() : {&AppRun::ReadScene, &AppRun::StartDevices, &AppRun::AwaitScene,
                                  &AppRun::OpenStore, &AppRun::CheckOutputs, &AppRun::LoadScene})
        if (const int code = (run.*step)()) return code;
    run.Loop();
    return run.Shutdown();
}

}  // namespace to

// The application: parses the command line (the game's options included), then runs the game
// (AppRun): creates the services, loads the scene and runs the frame loop on the window or
// headless backend until it is told to stop.
#pragma once

#include <string>

#include "platform/app/AppDelegate.h"
#include "platform/app/AppOptions.h"

namespace to {

class App {
  public:
    explicit App(AppDelegate& delegate) : game(delegate), info(delegate.Info()) {}
    // Exit codes: 0 done, 1 a runtime failure, 2 bad arguments, scene or assets.
    int Run(int argc, const char* const* argv);

  private:
    int RunArguments(int argc, const char* const* argv);
    int RunWith(const AppOptions& options);
    AppDelegate& game;
    const GameInfo info;
};

// The folder of generated and copied assets: the environment variable `variable` when set (and
// named), else "assets" beside the binary.
std::string AssetRoot(const std::string& variable);

}  // namespace to

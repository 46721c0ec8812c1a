// The application: parses the command line, creates the services, loads the scene and runs
// the frame loop on the window or headless backend until it is told to stop.
#pragma once

#include "platform/app/AppDelegate.h"
#include "platform/app/AppOptions.h"

namespace to {

class App {
  public:
    explicit App(AppDelegate& gameIn) : game(gameIn) {}
    // Exit codes: 0 done, 1 a runtime failure, 2 bad arguments, scene or assets.
    int Run(int argc, const char* const* argv);

  private:
    int RunWith(const AppOptions& options);
    AppDelegate& game;
};

// The folder of generated and copied assets: $TALLORDER_ASSETS, else "assets" beside the binary.
std::string AssetRoot();

}  // namespace to

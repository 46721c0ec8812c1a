// Who the game is, as the app shows it: --help and --version, error and log lines, the window's
// title, the per-user data folder, the variable naming the asset folder, the store link and the
// screen its interface is laid out for.
#pragma once

#include <string>

#include "platform/core/ReferenceScreen.h"

namespace to {

struct GameInfo {
    std::string title = "App";     // the window's title
    std::string program = "game";  // the command's name in --help, --version and error lines
    std::string version = "0";     // --version and the report
    std::string folder = "App";    // the per-user data folder's name
    std::string assetsVariable;    // environment variable overriding the asset folder
    std::string storePackage;      // package identifier of the store-page link
    glm::ivec2 referenceScreen = ReferenceScreen::kDefault;
};

}  // namespace to

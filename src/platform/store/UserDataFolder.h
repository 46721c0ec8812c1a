// The per-user data folder of a desktop program, from the environment: the folder SDL's
// preferences path names ($XDG_DATA_HOME/ORG/APP/, else $HOME/.local/share/ORG/APP/), but
// taken only from absolute variables. A relative HOME or XDG_DATA_HOME would put the folder
// under whatever the current folder is, so a start from another folder would find nothing and
// begin afresh in silence.
#pragma once

#include <functional>
#include <string>

namespace to {

class UserDataFolder {
  public:
    // Reads one environment variable; nullptr when it is not set.
    using Lookup = std::function<const char*(const char* name)>;

    // The folder, ending in '/'; empty with one line in *error when neither variable is an
    // absolute path. Nothing is created.
    static std::string Find(const std::string& org, const std::string& app, const Lookup& env,
                            std::string* error);
};

}  // namespace to

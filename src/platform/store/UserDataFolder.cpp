/*
 * Picks a base folder from the environment, XDG_DATA_HOME before HOME, trims it and appends the
 * names as plain text.
 */
#include "platform/store/UserDataFolder.h"

namespace to {
namespace {

// "/" becomes empty, so that the folder never starts with two slashes.
std::string WithoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string UserDataFolder::Find(const std::string& org, const std::string& app, const Lookup& env,
                                 std::string* error) {
    // An empty value fails here as a null one does, since its first character is the terminator.
    auto absolute = [](const char* value) { return value && value[0] == '/'; };
    const char* xdg = env("XDG_DATA_HOME");
    const char* home = env("HOME");
    std::string base;
    if (absolute(xdg)) {
        base = WithoutTrailingSlashes(xdg);
    } else if (absolute(home)) {
        base = WithoutTrailingSlashes(home) + "/.local/share";
    } else {
        *error = home && *home ? std::string("HOME is not an absolute path (") + home + ")"
                               : std::string("neither XDG_DATA_HOME nor HOME is set");
        return {};
    }
    // HOME=/home/u/ with an empty org and app demo gives /home/u/.local/share/demo/, without a
    // doubled slash.
    return base + "/" + (org.empty() ? "" : org + "/") + app + "/";
}

}  // namespace to

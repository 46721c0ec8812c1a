// The command line, parsed and checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace to {

struct AppOptions {
    std::string dataDir;  // empty: the platform's per-user data folder
    int windowWidth = 0;  // 0: choose from the display
    int windowHeight = 0;
    bool fullscreen = false;
    bool mute = false;
    std::string scene;  // empty: the game scene
    bool headless = false;
    int64_t frames = 0;  // 0: no limit
    int64_t rounds = 0;  // 0: no limit
    std::optional<uint64_t> seed;
    float dt = 1.0f / 60.0f;  // headless frame delta, seconds
    bool autoplay = false;
    float autoplaySkill = 0.8f;
    std::string ads = "simulated";  // simulated, instant or none
    std::string screenshot;
    std::string report;  // a file, or "-" for standard output
    bool version = false;
    bool help = false;
};

// Parses argv; on a bad argument returns false with one line in `error`.
bool ParseArguments(int argc, const char* const* argv, AppOptions& options, std::string& error);
// The --help text, listing every option.
const char* UsageText();

}  // namespace to

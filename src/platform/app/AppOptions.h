// The command line, parsed and checked: the app's options here, the game's in its GameOptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace to {

class GameOptions;

struct AppOptions {
    std::string dataDir;  // empty: the platform's per-user data folder
    int windowWidth = 0;  // 0: choose from the display
    int windowHeight = 0;
    bool fullscreen = false;
    bool mute = false;
    std::string scene;  // empty: the game scene
    bool headless = false;
    int64_t frames = 0;  // 0: no limit
    std::optional<uint64_t> seed;
    float dt = 1.0f / 60.0f;        // headless frame delta, seconds
    std::string ads = "simulated";  // simulated, instant or none
    std::string screenshot;
    std::string report;  // a file, or "-" for standard output
    std::string record;  // a file the run's taps are written to
    std::string replay;  // a file of taps to play, with the seed and ads mode they were made with
    bool version = false;
    bool help = false;
};

// Parses argv, handing the options the app does not know to `game` (may be null); on a bad
// argument returns false with one line in `error`.
bool ParseArguments(int argc, const char* const* argv, AppOptions& options, std::string& error,
                    GameOptions* game = nullptr);
// The --help text of the command `program`, listing every option, the game's included.
std::string UsageText(std::string_view program, const GameOptions* game = nullptr);

// The whole of `text` as a number in [min, max]; false, `out` untouched, otherwise.
bool ParseNumber(std::string_view text, int64_t min, int64_t max, int64_t& out);
bool ParseNumber(std::string_view text, float min, float max, float& out);

}  // namespace to

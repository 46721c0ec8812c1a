// A run's taps as a small text file: the seed and options the run was made with and the instant
// of every press, release and key, so that the same run can be played again at any frame rate.
// Versioned; a damaged file is refused with the line and the problem.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ScriptedInput.h"

namespace to {

class Input;

struct InputRecord {
    static constexpr int kVersion = 1;
    // A record larger than this is not one the game wrote: a run of days has fewer events.
    static constexpr size_t kMaxBytes = size_t{16} << 20;

    uint64_t seed = 0;
    std::string ads = "simulated";  // the ad network's mode: simulated, instant or none
    double dt = 0.0;                // the recording's frame delta (for the reader; not replayed)
    double end = 0.0;               // the scene instant the run ended at
    // Pointer positions as fractions of the screen, so a replay on another screen size presses
    // the same places.
    std::vector<ScriptedInput::Event> events;

    // Adds this frame's presses, releases and keys from `input`, after every source had its say.
    void Sample(const Input& input);
    glm::vec2 lastAt{0.0f};  // the pointer at the last sample, to tell a drag's moves
    // The events in pixels of a screen of `size`.
    ScriptedInput Script(glm::vec2 size) const;

    // The file's text; `program` names the game in its first line.
    std::string Write(std::string_view program) const;
    // False with "line N: problem" in `error` when `text` is not a record of `program` this
    // version can read.
    static bool Read(std::string_view text, std::string_view program, InputRecord& out,
                     std::string& error);
};

}  // namespace to

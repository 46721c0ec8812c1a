/*
 * Turns command-line arguments into the autoplay fields one at a time; conflicts between options
 * wait for Check, which needs all of them parsed first.
 */
#include "autoplay/AutoplayOptions.h"

#include <cstdint>

#include "platform/app/AppOptions.h"

namespace to {

std::string AutoplayOptions::Usage() const {
    return "  --rounds N            stop once N rounds have closed (with --autoplay)\n"
           "  --autoplay[=SKILL]    the built-in player plays; SKILL in [0, 1], default 0.8\n";
}

GameOptions::Parsed AutoplayOptions::Parse(OptionArgument& option) {
    if (option.Name() == "--rounds") {
        std::string_view v;
        if (!option.Value(v)) return Parsed::Refused;
        // The lower bound of 1 refuses "--rounds 0", which keeps 0 free to mean no limit.
        if (!ParseNumber(v, int64_t{1}, INT64_MAX, rounds)) {
            option.Bad(v, "expected a whole number of rounds");
            return Parsed::Refused;
        }
        return Parsed::Taken;
    }
    if (option.Name() == "--autoplay") {
        autoplay = true;
        // Only the inline form sets a skill: "--autoplay=0.5" does, while a bare "--autoplay"
        // leaves the default and takes no following argument.
        if (option.HasInlineValue() && !ParseNumber(option.InlineValue(), 0.0f, 1.0f, skill)) {
            option.Bad(option.InlineValue(), "expected a skill in [0, 1]");
            return Parsed::Refused;
        }
        return Parsed::Taken;
    }
    return Parsed::NotMine;
}

bool AutoplayOptions::Check(const AppOptions& app, std::string& error) const {
    if (autoplay && !app.replay.empty()) {
        error = "--replay plays the taps of its record: leave out --autoplay";
        return false;
    }
    // Tested here rather than in Parse, so --rounds may come before or after --autoplay.
    if (rounds && !autoplay) {
        error = "--rounds needs --autoplay: no one else plays the rounds it counts";
        return false;
    }
    return true;
}

}  // namespace to

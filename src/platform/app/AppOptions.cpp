/*
 * Turns argv into AppOptions in one pass, then checks the combinations that no single option can
 * judge. Each argument is split at an inline = and wrapped in an OptionArgument, which fetches the
 * value and words the complaints; names the app does not know go to the game's GameOptions. A
 * failure stops the parse with one line in the error string, and options read before it stay
 * written. A repeated option overwrites the earlier one.
 */
#include "platform/app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/app/GameOptions.h"
#include "platform/core/PrintableText.h"

namespace to {

bool ParseNumber(std::string_view text, int64_t min, int64_t max, int64_t& out) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars skips no leading space or plus sign and reports overflow through ec, so " 5",
    // "+5" and a number beyond int64_t are refused. The end test refuses trailing text, as in
    // "12x".
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
    out = v;
    return true;
}

bool ParseNumber(std::string_view text, float min, float max, float& out) {
    // strtof wants a terminated string; options are short.
    std::string s(text);
    // For an empty string strtof stops where it began, which is also the end, so it would pass as
    // 0 wherever the range allows 0.
    if (s.empty()) return false;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // A nan compares false with both limits and would slip through the range test, so finiteness
    // is tested separately; overflow comes back as infinity and fails here too.
    if (end != s.c_str() + s.size() || !std::isfinite(v) || v < min || v > max) return false;
    out = v;
    return true;
}

// An inline value wins, even an empty one: --scene= succeeds with empty text, so callers that need
// text test for it themselves. Without one the next argument is taken whatever it looks like, so
// "--scene --mute" names a scene file called --mute.
bool OptionArgument::Value(std::string_view& out) {
    if (hasInline) {
        out = inlineValue;
        return true;
    }
    if (index + 1 >= argc) {
        error = PrintableText(name) + ": missing value";
        return false;
    }
    // Moving index forward marks the argument as used, so that it is not read again as an option.
    out = argv[++index];
    return true;
}

bool OptionArgument::NoValue() {
    // The test is for the = and not for text after it, so --mute= is refused just as --mute=1 is.
    if (!hasInline) return true;
    error = PrintableText(name) + ": takes no value";
    return false;
}

// Always returns false, so a caller can report and stop in one return statement. The name and the
// value are the user's own text, so both go through PrintableText.
bool OptionArgument::Bad(std::string_view value, const char* what) {
    error = PrintableText(name) + ": " + what + ", got \"" + PrintableText(value) + "\"";
    return false;
}

std::string UsageText(std::string_view program, const GameOptions* game) {
    std::string text = "usage: " + std::string(program) + " [options]\n";
    text +=
        "  --data-dir DIR        where settings.db lives (default: the per-user data folder)\n"
        "  --windowed WxH        window of W by H pixels\n"
        "  --fullscreen          full screen\n"
        "  --mute                no sound\n"
        "  --scene FILE          load another scene file (default: the game scene)\n"
        "  --headless            no window, GPU or audio device; fixed frame delta\n"
        "  --frames N            stop after N frames\n"
        "  --seed S              seed of the random source (a seeded headless run repeats)\n"
        "  --dt SECONDS          headless frame delta (default 1/60)\n"
        "  --ads MODE            simulated (default), instant or none\n"
        "  --screenshot FILE     write the last frame as a PNG\n"
        "  --report FILE|-       write a JSON report at exit (- for standard output)\n"
        "  --record FILE         write the instants of the run's taps, with its seed and ads mode\n"
        "  --replay FILE         play the taps of a record again, with its seed and ads mode,\n"
        "                        until the instant its run ended (at any --dt)\n";
    // No newline is added around the game's text, so Usage() has to end its own last line or
    // --version would run on from it.
    if (game) text += game->Usage();
    text +=
        "  --version             print the version and exit\n"
        "  --help                print this help and exit\n";
    return text;
}

bool ParseArguments(int argc, const char* const* argv, AppOptions& o, std::string& error,
                    GameOptions* game) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view inlineValue;
        bool hasInline = false;
        // Only arguments starting with -- are split, and at the first =: --report=a=b gives the
        // name --report and the value a=b, while x=1 stays whole.
        if (size_t eq = arg.find('='); eq != std::string_view::npos && arg.rfind("--", 0) == 0) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        OptionArgument option(arg, hasInline, inlineValue, i, argc, argv, error);
        std::string_view v;
        int64_t n = 0;
        if (arg == "--data-dir") {
            if (!option.Value(v)) return false;
            if (v.empty()) return option.Bad(v, "expected a folder");
            o.dataDir = v;
        } else if (arg == "--windowed") {
            if (!option.Value(v)) return false;
            // For 1280x720 the x is at 4, giving 1280 and 720. A second x, as in 1280x720x2, fails
            // because the height must be a number to its end.
            size_t x = v.find('x');
            int64_t w = 0, h = 0;
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), 64, 16384, w) ||
                !ParseNumber(v.substr(x + 1), 64, 16384, h))
                return option.Bad(v, "expected WxH, each 64 to 16384");
            o.windowWidth = static_cast<int>(w);
            o.windowHeight = static_cast<int>(h);
        } else if (arg == "--fullscreen") {
            if (!option.NoValue()) return false;
            o.fullscreen = true;
        } else if (arg == "--mute") {
            if (!option.NoValue()) return false;
            o.mute = true;
        } else if (arg == "--scene") {
            if (!option.Value(v)) return false;
            if (v.empty()) return option.Bad(v, "expected a file");
            o.scene = v;
        } else if (arg == "--headless") {
            if (!option.NoValue()) return false;
            o.headless = true;
        } else if (arg == "--frames") {
            if (!option.Value(v)) return false;
            // Zero is refused because a frame count of 0 in AppOptions stands for no limit.
            if (!ParseNumber(v, 1, INT64_MAX, n))
                return option.Bad(v, "expected a whole number of frames");
            o.frames = n;
        } else if (arg == "--seed") {
            if (!option.Value(v)) return false;
            uint64_t s = 0;
            // Read as unsigned instead of through ParseNumber, so seeds above INT64_MAX fit.
            // from_chars accepts no minus sign for an unsigned type, so -1 is refused.
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
            if (ec != std::errc() || end != v.data() + v.size() || v.empty())
                return option.Bad(v, "expected a non-negative whole number");
            o.seed = s;
        } else if (arg == "--dt") {
            if (!option.Value(v)) return false;
            if (!ParseNumber(v, 0.0001f, 1.0f, o.dt))
                return option.Bad(v, "expected seconds in (0, 1]");
        } else if (arg == "--ads") {
            if (!option.Value(v)) return false;
            // AppRun turns this text into a mode without testing the result, so a wrong word has
            // to be stopped here.
            if (v != "simulated" && v != "instant" && v != "none")
                return option.Bad(v, "expected simulated, instant or none");
            o.ads = v;
        } else if (arg == "--screenshot") {
            if (!option.Value(v)) return false;
            if (v.empty()) return option.Bad(v, "expected a file");
            o.screenshot = v;
        } else if (arg == "--report") {
            if (!option.Value(v)) return false;
            if (v.empty()) return option.Bad(v, "expected a file or -");
            o.report = v;
        } else if (arg == "--record" || arg == "--replay") {
            if (!option.Value(v)) return false;
            if (v.empty()) return option.Bad(v, "expected a file");
            (arg == "--record" ? o.record : o.replay) = v;
        } else if (arg == "--version") {
            if (!option.NoValue()) return false;
            o.version = true;
        } else if (arg == "--help" || arg == "-h") {
            if (!option.NoValue()) return false;
            o.help = true;
        } else {
            // The game is asked last, so it cannot take over a name handled above. Refused adds no
            // message here: the game's Parse has to have filled the error.
            const GameOptions::Parsed parsed =
                game ? game->Parse(option) : GameOptions::Parsed::NotMine;
            if (parsed == GameOptions::Parsed::Refused) return false;
            if (parsed == GameOptions::Parsed::NotMine) {
                error = PrintableText(arg) + ": unknown option (see --help)";
                return false;
            }
        }
    }
    // Combinations wait until the loop is done, as options may come in any order. A non-zero width
    // means --windowed was given, since its minimum is 64.
    if (o.fullscreen && o.windowWidth) {
        error = "--windowed and --fullscreen exclude each other";
        return false;
    }
    // The seed is an optional, so --seed 0 counts as given too.
    if (!o.replay.empty() && o.seed) {
        error = "--replay plays with the seed of its record: leave out --seed";
        return false;
    }
    // The game's own check sees the options complete, and its message comes before the headless
    // screenshot complaint when both apply.
    if (game && !game->Check(o, error)) return false;
    if (o.headless && !o.screenshot.empty()) {
        error =
            "--screenshot needs rendering: leave out --headless (SDL_VIDEODRIVER=offscreen "
            "draws without a display)";
        return false;
    }
    return true;
}

}  // namespace to

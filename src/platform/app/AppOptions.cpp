#include "platform/app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/core/PrintableText.h"

namespace to {
namespace {

bool ParseInt(std::string_view text, int64_t min, int64_t max, int64_t& out) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
    out = v;
    return true;
}

bool ParseFloat(std::string_view text, float min, float max, float& out) {
    // strtof wants a terminated string; options are short.
    std::string s(text);
    if (s.empty()) return false;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v) || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

const char* UsageText() {
    return "usage: tallorder [options]\n"
           "  --data-dir DIR        where settings.db lives (default: the per-user data folder)\n"
           "  --windowed WxH        window of W by H pixels\n"
           "  --fullscreen          full screen\n"
           "  --mute                no sound\n"
           "  --scene FILE          load another scene file (default: the game scene)\n"
           "  --headless            no window, GPU or audio device; fixed frame delta\n"
           "  --frames N            stop after N frames\n"
           "  --rounds N            stop once N rounds have closed (with --autoplay)\n"
           "  --seed S              seed of the random source (a seeded headless run repeats)\n"
           "  --dt SECONDS          headless frame delta (default 1/60)\n"
           "  --autoplay[=SKILL]    the built-in player plays; SKILL in [0, 1], default 0.8\n"
           "  --ads MODE            simulated (default), instant or none\n"
           "  --screenshot FILE     write the last frame as a PNG\n"
           "  --report FILE|-       write a JSON report at exit (- for standard output)\n"
           "  --version             print the version and exit\n"
           "  --help                print this help and exit\n";
}

bool ParseArguments(int argc, const char* const* argv, AppOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view inlineValue;
        bool hasInline = false;
        if (size_t eq = arg.find('='); eq != std::string_view::npos && arg.rfind("--", 0) == 0) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        auto value = [&](std::string_view& out) {
            if (hasInline) {
                out = inlineValue;
                return true;
            }
            if (i + 1 >= argc) {
                error = PrintableText(arg) + ": missing value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto bad = [&](std::string_view v, const char* what) {
            error = PrintableText(arg) + ": " + what + ", got \"" + PrintableText(v) + "\"";
            return false;
        };
        auto noValue = [&] {
            if (!hasInline) return true;
            error = PrintableText(arg) + ": takes no value";
            return false;
        };
        std::string_view v;
        int64_t n = 0;
        if (arg == "--data-dir") {
            if (!value(v)) return false;
            if (v.empty()) return bad(v, "expected a folder");
            o.dataDir = v;
        } else if (arg == "--windowed") {
            if (!value(v)) return false;
            size_t x = v.find('x');
            int64_t w = 0, h = 0;
            if (x == std::string_view::npos || !ParseInt(v.substr(0, x), 64, 16384, w) ||
                !ParseInt(v.substr(x + 1), 64, 16384, h))
                return bad(v, "expected WxH, each 64 to 16384");
            o.windowWidth = static_cast<int>(w);
            o.windowHeight = static_cast<int>(h);
        } else if (arg == "--fullscreen") {
            if (!noValue()) return false;
            o.fullscreen = true;
        } else if (arg == "--mute") {
            if (!noValue()) return false;
            o.mute = true;
        } else if (arg == "--scene") {
            if (!value(v)) return false;
            if (v.empty()) return bad(v, "expected a file");
            o.scene = v;
        } else if (arg == "--headless") {
            if (!noValue()) return false;
            o.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!ParseInt(v, 1, INT64_MAX, n)) return bad(v, "expected a whole number of frames");
            o.frames = n;
        } else if (arg == "--rounds") {
            if (!value(v)) return false;
            if (!ParseInt(v, 1, INT64_MAX, n)) return bad(v, "expected a whole number of rounds");
            o.rounds = n;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            uint64_t s = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
            if (ec != std::errc() || end != v.data() + v.size() || v.empty())
                return bad(v, "expected a non-negative whole number");
            o.seed = s;
        } else if (arg == "--dt") {
            if (!value(v)) return false;
            if (!ParseFloat(v, 0.0001f, 1.0f, o.dt)) return bad(v, "expected seconds in (0, 1]");
        } else if (arg == "--autoplay") {
            o.autoplay = true;
            if (hasInline && !ParseFloat(inlineValue, 0.0f, 1.0f, o.autoplaySkill))
                return bad(inlineValue, "expected a skill in [0, 1]");
        } else if (arg == "--ads") {
            if (!value(v)) return false;
            if (v != "simulated" && v != "instant" && v != "none")
                return bad(v, "expected simulated, instant or none");
            o.ads = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            if (v.empty()) return bad(v, "expected a file");
            o.screenshot = v;
        } else if (arg == "--report") {
            if (!value(v)) return false;
            if (v.empty()) return bad(v, "expected a file or -");
            o.report = v;
        } else if (arg == "--version") {
            if (!noValue()) return false;
            o.version = true;
        } else if (arg == "--help" || arg == "-h") {
            if (!noValue()) return false;
            o.help = true;
        } else {
            error = PrintableText(arg) + ": unknown option (see --help)";
            return false;
        }
    }
    if (o.fullscreen && o.windowWidth) {
        error = "--windowed and --fullscreen exclude each other";
        return false;
    }
    if (o.rounds && !o.autoplay) {
        error = "--rounds needs --autoplay: no one else plays the rounds it counts";
        return false;
    }
    if (o.headless && !o.screenshot.empty()) {
        error =
            "--screenshot needs rendering: leave out --headless (SDL_VIDEODRIVER=offscreen "
            "draws without a display)";
        return false;
    }
    return true;
}

}  // namespace to

/*
 * Turns frames of input into a list of events, the list into text, and the text back into a
 * record. Sample appends once a frame with positions as fractions of the screen, and Script scales
 * them to pixels for replay. Write and Read share kNames and must agree on the header's order and
 * the number of words in each line. Read checks everything Sample and Write guarantee, such as
 * rising instants and positions within 0 to 1.
 */
#include "platform/input/InputRecord.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/input/Input.h"

namespace to {
namespace {

using Kind = ScriptedInput::Kind;

struct Name {
    Kind kind;
    const char* word;
    bool positioned;
};
// Write takes its words from this table and Read looks them up in it. A positioned event is four
// words (word, instant, x, y), the others two.
constexpr Name kNames[] = {{Kind::Press, "press", true},
                           {Kind::Move, "move", true},
                           {Kind::Release, "release", true},
                           {Kind::Key, "key", false},
                           {Kind::Back, "back", false}};

const Name& NameOf(Kind kind) {
    for (const Name& n : kNames)
        if (n.kind == kind) return n;
    // Reached only by a kind with no row above, which would be written as a press; a new Kind
    // needs its row.
    return kNames[0];
}

// The words of one line, split on single spaces.
std::vector<std::string_view> Words(std::string_view line) {
    // The views point into the caller's text. Empty words are kept: "key  1" gives "key", "" and
    // "1", so a doubled or trailing space fails the word counts in Read.
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at <= line.size()) {
        const size_t space = line.find(' ', at);
        const size_t stop = space == std::string_view::npos ? line.size() : space;
        out.push_back(line.substr(at, stop - at));
        at = stop + 1;
    }
    return out;
}

bool Number(std::string_view word, double& out) {
    // strtod stops at the very end of an empty word too, which would pass as 0 without this test.
    if (word.empty() || word.size() > 40) return false;
    const std::string s(word);
    char* stop = nullptr;
    out = std::strtod(s.c_str(), &stop);
    // The whole word must be used up, so "1.5x" is refused; a number too large for a double comes
    // back infinite and is refused as well.
    return stop == s.c_str() + s.size() && std::isfinite(out);
}

std::string Format(double v) {
    char buffer[40];
    // Seventeen significant digits bring a double back exactly: 0.1 is written as
    // 0.10000000000000001. The longest result is 24 characters, within the buffer.
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

}  // namespace

void InputRecord::Sample(const Input& input) {
    // At least one pixel each way, so that a screen size of zero does not divide by zero.
    const glm::vec2 screen = glm::max(glm::vec2(input.ScreenSize()), glm::vec2(1.0f));
    // A drag can leave the screen, but Read refuses positions outside 0 to 1: on a 400 by 600
    // screen, (-20, 300) is kept as (0, 0.5).
    const glm::vec2 at = glm::clamp(input.PointerPosition() / screen, 0.0f, 1.0f);
    // In the order they acted, a frame's press before its release; never back in time, which
    // the reader refuses.
    auto add = [&](double instant, Kind kind, glm::vec2 position) {
        // Moves and back keys carry the span's start, which can lie before a press already added:
        // after a press at 2.3 in a frame starting at 2.0, a back key is stored at 2.3.
        if (!events.empty() && instant < events.back().at) instant = events.back().at;
        events.push_back({instant, kind, position});
    };
    if (input.PrimaryDown()) add(input.PressInstant(), Kind::Press, at);
    // A primary press sets AnyPressBegan as well, so without the second test each click would also
    // be recorded as a key.
    if (input.AnyPressBegan() && !input.PrimaryDown()) add(input.PressInstant(), Kind::Key, {});
    // Only a drag's moves are kept, not hovering, and a pointer at rest adds nothing. In the
    // press's own frame the press already holds the position.
    if (input.PrimaryHeld() && !input.PrimaryDown() && at != lastAt)
        add(input.SpanStart(), Kind::Move, at);
    if (input.PrimaryUp()) add(input.ReleaseInstant(), Kind::Release, at);
    if (input.BackReleased()) add(input.SpanStart(), Kind::Back, {});
    lastAt = at;
}

ScriptedInput InputRecord::Script(glm::vec2 size) const {
    ScriptedInput script;
    // Each event is copied, so the record keeps its fractions and can be scripted again for
    // another size.
    for (ScriptedInput::Event e : events) {
        e.position *= size;
        script.Add(e);
    }
    return script;
}

std::string InputRecord::Write(std::string_view program) const {
    std::string text = std::string(program) + " replay " + std::to_string(kVersion) + "\n";
    text += "seed " + std::to_string(seed) + "\n";
    text += "ads " + ads + "\n";
    text += "dt " + Format(dt) + "\n";
    text += "end " + Format(end) + "\n";
    for (const ScriptedInput::Event& e : events) {
        const Name& n = NameOf(e.kind);
        text += std::string(n.word) + " " + Format(e.at);
        if (n.positioned) text += " " + Format(e.position.x) + " " + Format(e.position.y);
        text += "\n";
    }
    return text;
}

bool InputRecord::Read(std::string_view text, std::string_view program, InputRecord& out,
                       std::string& error) {
    // Filled apart from `out`, which stays untouched unless the whole text is accepted.
    InputRecord r;
    int lineNumber = 0;
    auto fail = [&](const std::string& problem) {
        error = "line " + std::to_string(lineNumber) + ": " + problem;
        return false;
    };
    if (text.size() > kMaxBytes) return fail("larger than a record can be");
    // The header lines, in this order, then the events.
    const char* const kHeader[] = {"seed", "ads", "dt", "end"};
    size_t at = 0;
    while (at < text.size()) {
        ++lineNumber;
        const size_t newline = text.find('\n', at);
        // Write ends each line with a newline, so a last line without one means the text was cut
        // off.
        if (newline == std::string_view::npos) return fail("the file ends inside a line");
        const std::string_view line = text.substr(at, newline - at);
        at = newline + 1;
        const std::vector<std::string_view> w = Words(line);
        if (lineNumber == 1) {
            if (w.size() != 3 || w[0] != program || w[1] != "replay")
                return fail(std::string("not a replay of ") + std::string(program));
            if (w[2] != std::to_string(kVersion))
                return fail("a replay of version " + std::string(w[2].substr(0, 12)) +
                            ", this game reads version " + std::to_string(kVersion));
            continue;
        }
        const int header = lineNumber - 2;
        if (header < 4) {
            if (w.size() != 2 || w[0] != kHeader[header])
                return fail(std::string("expected \"") + kHeader[header] + " VALUE\"");
            double v = 0.0;
            switch (header) {
                case 0: {
                    const char* last = w[1].data() + w[1].size();
                    const auto [stop, ec] = std::from_chars(w[1].data(), last, r.seed);
                    // from_chars takes no sign or leading space here, reports overflow in `ec`,
                    // and stops early on "12x", which the last test catches.
                    if (w[1].empty() || ec != std::errc() || stop != last)
                        return fail("the seed is not a whole number");
                    break;
                }
                case 1:
                    if (w[1] != "simulated" && w[1] != "instant" && w[1] != "none")
                        return fail("the ads mode is not simulated, instant or none");
                    r.ads = std::string(w[1]);
                    break;
                case 2:
                    if (!Number(w[1], v) || !(v > 0.0) || v > 1.0)
                        return fail("the frame delta is not seconds in (0, 1]");
                    r.dt = v;
                    break;
                default:
                    if (!Number(w[1], v) || v < 0.0) return fail("the end is not an instant");
                    r.end = v;
                    break;
            }
            continue;
        }
        const Name* name = nullptr;
        for (const Name& n : kNames)
            if (!w.empty() && w[0] == n.word) name = &n;
        if (!name) return fail("not an event");
        if (w.size() != (name->positioned ? 4u : 2u))
            return fail(std::string("\"") + name->word + "\" takes " +
                        (name->positioned ? "an instant and a position" : "an instant"));
        ScriptedInput::Event e;
        e.kind = name->kind;
        // Needs the end from the header, which is why the header has to come before the events.
        if (!Number(w[1], e.at) || e.at < 0.0 || e.at > r.end)
            return fail("the instant is not within the run");
        if (!r.events.empty() && e.at < r.events.back().at)
            return fail("the instant comes before the one above it");
        if (name->positioned) {
            double x = 0.0, y = 0.0;
            if (!Number(w[2], x) || !Number(w[3], y) || x < 0.0 || x > 1.0 || y < 0.0 || y > 1.0)
                return fail("the position is not a fraction of the screen");
            e.position = {static_cast<float>(x), static_cast<float>(y)};
        }
        r.events.push_back(e);
    }
    if (lineNumber < 5) return fail("the header is cut short");
    out = std::move(r);
    return true;
}

}  // namespace to

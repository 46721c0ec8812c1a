// Collects the log lines written while it lives, at the given level and above.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace to {

// Use one at a time: the destructor puts the former level back but clears the sink, so an
// enclosing capture would stop collecting.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    explicit LogCapture(LogLevel level = LogLevel::Debug) : previous(Log::Level()) {
        Log::SetLevel(level);
        Log::SetSink(&LogCapture::Collect, this);
    }
    ~LogCapture() {
        Log::SetSink(nullptr, nullptr);
        Log::SetLevel(previous);
    }
    // The log holds this object's address as sink data, so the object must stay where it was
    // built.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines;

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : lines) texts.push_back(line.text);
        return texts;
    }
    void Clear() { lines.clear(); }

  private:
    // Copies the message into a string, because a string_view does not own its characters.
    static void Collect(LogLevel level, std::string_view message, void* self) {
        static_cast<LogCapture*>(self)->lines.push_back({level, std::string(message)});
    }
    LogLevel previous;
};

}  // namespace to

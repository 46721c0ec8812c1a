/*
 * Filters messages by level and sends each accepted one to stderr, then to the log file if one is
 * open, then to the sink if one is set. The printf-style helpers expand their arguments in WriteV
 * and hand the finished text to Log::Write. All of them share one state object, so a change of
 * level, file or sink applies from the next message on.
 */
#include "platform/core/Log.h"

#include <cstdarg>
#include <vector>

namespace to {
namespace {

// The log is process-wide by nature: one level, one optional file, one test sink.
struct LogState {
    LogLevel level = LogLevel::Info;
    std::FILE* file = nullptr;
    Log::Sink sink = nullptr;
    void* sinkUser = nullptr;
};

// Built on first use, so logging also works from static initialisers in other source files.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            break;
    }
    return "";
}

void WriteV(LogLevel level, const char* format, va_list args) {
    if (!Log::Enabled(level)) return;
    char small[512];
    // The first vsnprintf uses up the list it is given, so it gets a copy and args stays fresh for
    // a second pass.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return;
    // n leaves out the terminating null: 511 characters still fit in small, 512 need a heap buffer
    // of 513.
    if (static_cast<size_t>(n) < sizeof small) {
        Log::Write(level, std::string_view(small, static_cast<size_t>(n)));
        return;
    }
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, args);
    Log::Write(level, std::string_view(big.data(), static_cast<size_t>(n)));
}

}  // namespace

void Log::SetLevel(LogLevel level) {
    State().level = level;
}
LogLevel Log::Level() {
    return State().level;
}

bool Log::OpenFile(const std::string& path) {
    // The old file is closed first, so a failed open leaves no file attached.
    CloseFile();
    State().file = std::fopen(path.c_str(), "a");
    return State().file != nullptr;
}

void Log::CloseFile() {
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

void Log::Write(LogLevel level, std::string_view message) {
    if (!Enabled(level)) return;
    LogState& s = State();
    // The explicit length is needed because a string_view need not end in a null.
    std::fprintf(stderr, "tallorder: %s: %.*s\n", LevelName(level),
                 static_cast<int>(message.size()), message.data());
    if (s.file) {
        std::fprintf(s.file, "%s: %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
        std::fflush(s.file);
    }
    if (s.sink) s.sink(level, message, s.sinkUser);
}

void Log::SetSink(Sink sink, void* user) {
    State().sink = sink;
    State().sinkUser = user;
}

#define TO_LOG_FN(name, level)           \
    void name(const char* format, ...) { \
        va_list args;                    \
        va_start(args, format);          \
        WriteV(level, format, args);     \
        va_end(args);                    \
    }
TO_LOG_FN(LogDebug, LogLevel::Debug)
TO_LOG_FN(LogInfo, LogLevel::Info)
TO_LOG_FN(LogWarning, LogLevel::Warning)
TO_LOG_FN(LogError, LogLevel::Error)
#undef TO_LOG_FN

}  // namespace to

// Leveled log: lines go to stderr and, once a file is opened, to that file too.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace to {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
  public:
    // Lines below this level cost one comparison and are dropped.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Appends every later line to this file as well; false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    static bool Enabled(LogLevel level) { return level >= Level(); }
    static void Write(LogLevel level, std::string_view message);

    // Test hook: every written line is also handed to this sink (nullptr removes it).
    using Sink = void (*)(LogLevel, std::string_view, void* user);
    static void SetSink(Sink sink, void* user);
};

// printf-style helpers; the format is only expanded when the level is enabled.
void LogDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogError(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace to

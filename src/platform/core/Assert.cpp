#include "platform/core/Assert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace to {
namespace {

void LogFailure(const WiringFailure& f) {
    const std::string line = std::string(f.file) + ":" + std::to_string(f.line) +
                             ": wiring check failed: " + f.condition + ": " + f.message;
    // The line that explains the abort must reach the terminal even when the log is turned off.
    if (Log::Enabled(LogLevel::Error))
        Log::Write(LogLevel::Error, line);
    else
        std::fprintf(stderr, "%s: %s\n", Log::Program().c_str(), line.c_str());
    std::fflush(stderr);
}

// Any thread may fail a check; the handler is set once at start-up or by a test.
std::atomic<WiringHandler> handler{nullptr};

}  // namespace

WiringHandler SetWiringHandler(WiringHandler next) {
    return handler.exchange(next);
}

void WiringFailed(const char* file, int line, const char* condition, const char* message) {
    const WiringFailure failure{file, line, condition, message};
    if (WiringHandler h = handler.load())
        h(failure);
    else
        LogFailure(failure);
    std::abort();
}

}  // namespace to

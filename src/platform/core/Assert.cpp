#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace to {

void WiringFailed(const char* file, int line, const char* condition) {
    const std::string message =
        std::string(file) + ":" + std::to_string(line) + ": wiring check failed: " + condition;
    // The line that explains the abort must reach the terminal even when the log is turned off.
    if (Log::Enabled(LogLevel::Error))
        Log::Write(LogLevel::Error, message);
    else
        std::fprintf(stderr, "%s: %s\n", Log::Program().c_str(), message.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace to

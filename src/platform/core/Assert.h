// Wiring mistakes: a component or service the code cannot work without, an index outside the
// table it indexes. They are the programmer's, never the player's, so a debug or sanitizer build
// stops at the first one with the place, the condition and why it must hold, instead of limping
// on. Release builds (NDEBUG) drop the check. Bad data (scene files, assets, settings) is never
// asserted on: it is an error line and a fallback, whatever the build.
#pragma once

namespace to {

struct WiringFailure {
    const char* file;
    int line;
    const char* condition;
    const char* message;
};

// The one override point of a failed check, for a platform that reports elsewhere or a test
// that wants to see the failure: the handler runs in place of the default (which logs
// "file:line: wiring check failed: condition: message"), and if it returns the process still
// aborts. Null restores the default; the previous handler is returned.
using WiringHandler = void (*)(const WiringFailure& failure);
WiringHandler SetWiringHandler(WiringHandler handler);

[[noreturn]] void WiringFailed(const char* file, int line, const char* condition,
                               const char* message);

}  // namespace to

#ifdef NDEBUG
#define TO_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))
#else
#define TO_ASSERT(condition, message)   \
    ((condition) ? static_cast<void>(0) \
                 : ::to::WiringFailed(__FILE__, __LINE__, #condition, message))
#endif

// Wiring mistakes: a component or service the code cannot work without, an index outside the
// table it indexes. They are the programmer's, never the player's, so a debug or sanitizer build
// stops at the first one with the place and the condition instead of limping on. Release builds
// (NDEBUG) drop the check. Bad data (scene files, assets, settings) is never asserted on: it is
// an error line and a fallback, whatever the build.
#pragma once

namespace to {

// Logs "file:line: wiring check failed: condition" and aborts.
[[noreturn]] void WiringFailed(const char* file, int line, const char* condition);

}  // namespace to

#ifdef NDEBUG
#define TO_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#else
#define TO_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::to::WiringFailed(__FILE__, __LINE__, #condition))
#endif

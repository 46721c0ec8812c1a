// An allocation that fails (std::bad_alloc), wherever it happens, ends the run with one line on
// stderr and exit code 1 rather than an abort and a core file. What was saved stays saved: the
// settings file is only ever replaced whole.
#pragma once

namespace to {

class OutOfMemory {
  public:
    static constexpr int kExitCode = 1;
    // Makes an allocation failure that nothing catches (on any thread, or through a noexcept
    // function) end the process with the line "PROGRAM: out of memory". Any other uncaught
    // exception still aborts, as it is a fault of ours.
    static void Install(const char* program);
    // Writes the line without allocating, for a catch on the main thread.
    static void Report();
};

}  // namespace to

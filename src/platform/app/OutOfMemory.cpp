#include "platform/app/OutOfMemory.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

namespace to {
namespace {

// Made once, before anything can fail: the report itself must not allocate.
char line[128] = "out of memory\n";
size_t lineLength = std::strlen(line);

[[noreturn]] void OnTerminate() {
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            OutOfMemory::Report();
            ::_exit(OutOfMemory::kExitCode);
        } catch (...) {
        }
    }
    std::abort();
}

}  // namespace

void OutOfMemory::Install(const char* program) {
    const size_t n = std::strlen(program);
    static constexpr char kWhat[] = ": out of memory\n";
    if (n + sizeof(kWhat) <= sizeof(line)) {
        std::memcpy(line, program, n);
        std::memcpy(line + n, kWhat, sizeof(kWhat));
        lineLength = n + sizeof(kWhat) - 1;
    }
    std::set_terminate(OnTerminate);
}

void OutOfMemory::Report() {
    // Nothing to do when stderr itself cannot be written.
    [[maybe_unused]] const ssize_t written = ::write(2, line, lineLength);
}

}  // namespace to

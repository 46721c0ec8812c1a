// Records of a run's taps: any input is read or refused with one line; what is read writes out
// to a text that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/input/InputRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    to::InputRecord record;
    std::string error;
    if (!to::InputRecord::Read(text, "tallorder", record, error)) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const std::string written = record.Write("tallorder");
    to::InputRecord again;
    if (!to::InputRecord::Read(written, "tallorder", again, error)) std::abort();
    if (again.Write("tallorder") != written || again.events.size() != record.events.size())
        std::abort();
    return 0;
}

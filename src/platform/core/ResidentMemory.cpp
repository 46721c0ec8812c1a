#include "platform/core/ResidentMemory.h"

#include <unistd.h>

#include <cstdio>

namespace to {

int64_t ResidentMemoryBytes() {
    // Linux and Android both keep the figure here, in pages: total size, then resident.
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    long long size = 0, resident = 0;
    bool read = std::fscanf(f, "%lld %lld", &size, &resident) == 2;
    std::fclose(f);
    long page = sysconf(_SC_PAGESIZE);
    if (!read || page <= 0) return -1;
    return static_cast<int64_t>(resident) * page;
}

}  // namespace to

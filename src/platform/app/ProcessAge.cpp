#include "platform/app/ProcessAge.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace to {

double ProcessAge::Milliseconds() {
    // Field 22 of /proc/self/stat, counted after the command name, which may hold spaces and
    // parentheses of its own: the fields resume after the last ')'.
    char line[1024] = {};
    FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return -1.0;
    const size_t n = std::fread(line, 1, sizeof line - 1, f);
    std::fclose(f);
    line[n] = '\0';
    const char* p = std::strrchr(line, ')');
    if (!p) return -1.0;
    unsigned long long startTicks = 0;
    // After ')': state (field 3) ... starttime (field 22), so skip 19 fields.
    if (std::sscanf(p + 1,
                    " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d "
                    "%llu",
                    &startTicks) != 1)
        return -1.0;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1.0;
    const double nowMs = double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
    return nowMs - double(startTicks) * 1e3 / double(ticksPerSecond);
}

}  // namespace to

// How much of the process sits in physical memory, for soak runs that watch for growth.
#pragma once

#include <cstdint>

namespace to {

// Resident bytes of this process; -1 where the system does not say.
int64_t ResidentMemoryBytes();

}  // namespace to

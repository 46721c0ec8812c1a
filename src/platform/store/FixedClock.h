// A clock that always answers the time it was given; tests move it by assignment.
#pragma once

#include "platform/store/Clock.h"

namespace to {

class FixedClock final : public Clock {
  public:
    explicit FixedClock(LocalDateTime nowIn) : now(nowIn) {}
    LocalDateTime Now() const override { return now; }
    LocalDateTime now;
};

}  // namespace to

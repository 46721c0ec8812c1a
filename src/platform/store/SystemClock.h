// The device's clock in the process's local time zone (TZ applies).
#pragma once

#include "platform/store/Clock.h"

namespace to {

class SystemClock final : public Clock {
  public:
    LocalDateTime Now() const override;
};

}  // namespace to

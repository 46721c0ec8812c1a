// The device's local date and time, behind an interface so that tests can fix the day.
#pragma once

namespace to {

// A local calendar date and wall-clock time, as the device shows it.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;
};

}  // namespace to

// A local calendar date, its "MM/dd/yyyy" text and whole-day arithmetic on civil day numbers.
// Working on day numbers, not on seconds, keeps daylight-saving changes out of day counting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/Clock.h"

namespace to {

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    static CalendarDate Of(const LocalDateTime& time) { return {time.year, time.month, time.day}; }
    // Strict: exactly two digits, slash, two digits, slash, four digits, and a day that exists
    // in the calendar (no 02/30, no 13th month, no year 0000). Anything else is nullopt.
    static std::optional<CalendarDate> Parse(std::string_view text);
    // Days since 1970-01-01 in the proleptic Gregorian calendar.
    static CalendarDate FromDayNumber(int64_t days);

    // "MM/dd/yyyy", e.g. 01/03/2024 for 3 January 2024.
    std::string Format() const;
    int64_t DayNumber() const;
    CalendarDate Previous() const { return FromDayNumber(DayNumber() - 1); }

    bool operator==(const CalendarDate&) const = default;
};

}  // namespace to

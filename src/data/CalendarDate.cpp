/*
 * Checks and formats date text and converts between dates and day numbers. Parse rejects
 * impossible dates, while the conversions assume a valid one. DayNumber and FromDayNumber are
 * inverses and must keep the same epoch shift and month formula.
 */
#include "data/CalendarDate.h"

#include <cstdio>

namespace to {
namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table; Parse checks it before calling.
int DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    return days[month - 1];
}

// The digits of text[from, from + count), or nullopt when any of them is not a digit.
std::optional<int> Digits(std::string_view text, size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<CalendarDate> CalendarDate::Parse(std::string_view text) {
    // The length is checked first, so the fixed positions read below exist.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    auto month = Digits(text, 0, 2);
    auto day = Digits(text, 3, 2);
    auto year = Digits(text, 6, 4);
    if (!month || !day || !year) return std::nullopt;
    if (*year < 1 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

// The civil-calendar conversions count in 400-year eras of 146097 days, with years starting on
// 1 March so that the leap day falls at the end of a year.
int64_t CalendarDate::DayNumber() const {
    int64_t y = year - (month <= 2 ? 1 : 0);
    // Rounds down for negative years too, where plain division would round towards zero.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yearOfEra = y - era * 400;
    int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    // The fraction gives the days before a month counted from March: 31 for April (1), 61 for May
    // (2).
    int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 days lie between 1 March of year 0 and 1 January 1970. For 1 March 2000 this gives 5
    // * 146097 - 719468 = 11017.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate CalendarDate::FromDayNumber(int64_t days) {
    days += 719468;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t dayOfEra = days - era * 146097;
    // The corrections take out the leap days before dividing by 365. Day 1460, a leap day, becomes
    // 1459 and stays in year 3; uncorrected it would fall in year 4.
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February close a March-based year, so they belong to the next civil year.
    int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

std::string CalendarDate::Format() const {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
    return text;
}

}  // namespace to

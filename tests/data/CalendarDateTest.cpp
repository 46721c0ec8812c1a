// Date text in "MM/dd/yyyy", read strictly, and whole-day arithmetic on the civil calendar.
#include "data/CalendarDate.h"

#include <gtest/gtest.h>

namespace to {

// Kept outside the unnamed namespace because GoogleTest finds it through CalendarDate's own
// namespace; inside, that search would miss it and failures would not show the date as text.
void PrintTo(const CalendarDate& date, std::ostream* os) {
    *os << date.Format();
}

namespace {

// An empty expected value means that the text must be refused.
struct ParseCase {
    const char* text;
    std::optional<CalendarDate> expected;
};

class CalendarDateParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CalendarDateParseTest, AcceptsOnlyRealDatesInTheExactForm) {
    const ParseCase& c = GetParam();
    // Comparing the optionals covers both sides at once: they are equal when both are empty or
    // both hold the same date, so a text read as the wrong date fails too.
    EXPECT_EQ(CalendarDate::Parse(c.text), c.expected) << '"' << c.text << '"';
}

// Several refused texts have the right length of ten characters, such as the ones with a leading
// space or plus sign. A length check alone would let them through, and common number readers
// accept both prefixes.
INSTANTIATE_TEST_SUITE_P(
    Texts, CalendarDateParseTest,
    ::testing::Values(ParseCase{"01/03/2024", CalendarDate{2024, 1, 3}},
                      ParseCase{"12/31/2025", CalendarDate{2025, 12, 31}},
                      ParseCase{"02/29/2024", CalendarDate{2024, 2, 29}},
                      ParseCase{"02/29/2000", CalendarDate{2000, 2, 29}},
                      ParseCase{"02/29/2025", std::nullopt},  // not a leap year
                      ParseCase{"02/29/1900", std::nullopt},  // century, not a leap year
                      ParseCase{"13/01/2026", std::nullopt}, ParseCase{"00/10/2026", std::nullopt},
                      ParseCase{"02/30/2026", std::nullopt}, ParseCase{"04/31/2026", std::nullopt},
                      ParseCase{"01/32/2026", std::nullopt}, ParseCase{"01/00/2026", std::nullopt},
                      ParseCase{"01/03/0000", std::nullopt}, ParseCase{"2/3/2026", std::nullopt},
                      ParseCase{"02/03/26", std::nullopt}, ParseCase{"", std::nullopt},
                      ParseCase{"02-03-2026", std::nullopt}, ParseCase{" 2/03/2026", std::nullopt},
                      ParseCase{"+2/03/2026", std::nullopt}, ParseCase{"02/03/2026 ", std::nullopt},
                      ParseCase{"2026/02/03", std::nullopt},
                      ParseCase{"ab/cd/efgh", std::nullopt}));

TEST(CalendarDateTest, FormatsWithLeadingZeros) {
    EXPECT_EQ((CalendarDate{2024, 1, 3}.Format()), "01/03/2024");
    EXPECT_EQ((CalendarDate{2026, 12, 25}.Format()), "12/25/2026");
    EXPECT_EQ((CalendarDate{999, 7, 4}.Format()), "07/04/0999");
}

TEST(CalendarDateTest, DayNumbersCountEveryCalendarDayOnce) {
    // These two fix the scale. From 1970 to the start of 2000 there are 30 * 365 + 7 leap days =
    // 10957 days, and January and February 2000 add 31 + 29, giving 11017.
    EXPECT_EQ((CalendarDate{1970, 1, 1}.DayNumber()), 0);
    EXPECT_EQ((CalendarDate{2000, 3, 1}.DayNumber()), 11017);
    // Walk the calendar day by day with month lengths of our own and check that every step
    // is exactly one day number and converts back.
    CalendarDate date{1896, 1, 1};
    // The start number comes from the code under test, but the walk passes 1970, where the check
    // above pins it to 0. Starting in 1896 covers negative numbers, and the range takes in 1900
    // and 2100, which have no leap day, and 2000, which has one.
    int64_t number = date.DayNumber();
    auto leap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    while (date.year < 2104) {
        // Asserted so that the first mismatch ends the walk; one slip would otherwise repeat for
        // tens of thousands of days.
        ASSERT_EQ(CalendarDate::FromDayNumber(number), date) << date.Format();
        int length = lengths[date.month - 1] + (date.month == 2 && leap(date.year) ? 1 : 0);
        // The carry runs from day to month to year: after 12/31/1999 the day becomes 32 and wraps
        // to 1, the month becomes 13 and wraps to 1, and the year moves to 2000.
        if (++date.day > length) {
            date.day = 1;
            if (++date.month > 12) {
                date.month = 1;
                ++date.year;
            }
        }
        ++number;
        ASSERT_EQ(date.DayNumber(), number) << date.Format();
    }
}

TEST(CalendarDateTest, PreviousIsTheCalendarDayBefore) {
    // The cases step back over a year's end, into February with and without a leap day, and within
    // a month.
    EXPECT_EQ((CalendarDate{2026, 1, 1}.Previous()), (CalendarDate{2025, 12, 31}));
    EXPECT_EQ((CalendarDate{2024, 3, 1}.Previous()), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ((CalendarDate{2025, 3, 1}.Previous()), (CalendarDate{2025, 2, 28}));
    EXPECT_EQ((CalendarDate{2026, 3, 30}.Previous()), (CalendarDate{2026, 3, 29}));
}

}  // namespace
}  // namespace to

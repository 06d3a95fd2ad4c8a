#pragma once
// A plain calendar date-time without a time zone, and the conversions the clock needs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    double second = 0;  // may carry a fraction

    // Seconds from 1970-01-01 00:00 to this date-time, both taken as plain calendar values.
    double SecondsSinceEpoch() const;
    // The calendar value `seconds` after 1970-01-01 00:00 (whole seconds).
    static DateTime FromSecondsSinceEpoch(int64_t seconds);
    // "2026年12月21日 13:11:51"
    std::string LongText() const;
    bool operator==(const DateTime&) const = default;
};

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t year, int month, int day);

// An HTTP date (RFC 7231: IMF-fixdate, the obsolete RFC 850 form, or asctime), read as UTC.
// Returns seconds since 1970-01-01 00:00 UTC, or nothing when the text is not such a date.
std::optional<int64_t> ParseHttpDate(std::string_view text);

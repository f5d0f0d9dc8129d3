#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A calendar date and time of day, to the second, as a wall clock shows it.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// Read on the UTC clock rather than the device's.
    bool isUtc = false;

    /// Reads "2025/1/31" or "2025-01-31", optionally followed by a space or "T" and "23:59" or "23:59:59", as local
    /// time. None for anything else, and for dates that do not exist.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads an HTTP date in any of its three forms, as UTC: "Sun, 06 Nov 1994 08:49:37 GMT",
    /// "Sunday, 06-Nov-94 08:49:37 GMT" and "Sun Nov  6 08:49:37 1994". A two-digit year is the latest with those
    /// digits that lies at most 50 years after `currentYear`. None for anything else, and for dates that do not exist.
    static std::optional<DateTime> ParseHttp(std::string_view text, int currentYear);

    /// The reading that lies `seconds` after 1970-01-01 00:00:00 on the same clock, and its inverse. Readings are
    /// held within the years 1 to 9999.
    static DateTime FromClockSeconds(int64_t seconds, bool isUtc);
    int64_t ClockSeconds() const;

    /// Sunday is 0, Monday 1.
    int DayOfWeek() const;
    /// The start of this day.
    DateTime Date() const { return {year, month, day, 0, 0, 0, isUtc}; }
    DateTime AddDays(int days) const;

    /// Fills in "yyyy", "yy", "MM", "dd", "HH", "mm" and "ss".
    std::string ToString(std::string_view pattern) const;

    bool operator==(const DateTime& other) const { return ClockSeconds() == other.ClockSeconds(); }
    auto operator<=>(const DateTime& other) const { return ClockSeconds() <=> other.ClockSeconds(); }
};

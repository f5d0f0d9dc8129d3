/*
 * Parses, computes and prints calendar dates. The `Take` helpers read one piece from the front of
 * the text, cut it off and return whether it fitted, so a format is a chain of them joined by `&&`
 * that stops at the first misfit. `Parse` and `ParseHttp` fill a `DateTime` this way and return it
 * only when the whole text is used up and the date exists. Arithmetic goes through a count of
 * seconds: `ClockSeconds` turns the fields into it and `FromClockSeconds` turns it back, held
 * within the years 1 to 9999.
 */
#include "app/DateTime.h"

#include "app/FormatText.h"
#include "app/StringExtensions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr int64_t FirstSecond = -62'135'596'800; // 0001-01-01 00:00:00
constexpr int64_t LastSecond = 253'402'300'799;  // 9999-12-31 23:59:59

chrono::year_month_day ToCalendar(const DateTime& dt) {
    return chrono::year(dt.year) / dt.month / dt.day;
}

std::string_view TrimSpaces(std::string_view text) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

// Leading zeros are optional: "2024/1/5" and "2024/01/05" give the same date. The text moves on
// even when the range check fails, so a caller must give it up after a false result.
bool TakeNumber(std::string_view& text, int& number, int min, int max) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return error == std::errc() && min <= number && number <= max;
}

bool TakeOneOf(std::string_view& text, std::string_view separators) {
    if (text.empty() || separators.find(text.front()) == separators.npos)
        return false;
    text.remove_prefix(1);
    return true;
}

bool TakeDate(std::string_view& text, DateTime& dt) {
    // Day 31 passes the range check in every month; `ok()` then rejects dates that don't exist,
    // such as 2023-02-29.
    return TakeNumber(text, dt.year, 1, 9999) && TakeOneOf(text, "/-") && TakeNumber(text, dt.month, 1, 12) &&
           TakeOneOf(text, "/-") && TakeNumber(text, dt.day, 1, 31) && ToCalendar(dt).ok();
}

bool TakeTime(std::string_view& text, DateTime& dt) {
    // Seconds may be left out, but a second colon commits to them: "12:30" is read, "12:30:" is
    // not.
    return TakeNumber(text, dt.hour, 0, 23) && TakeOneOf(text, ":") && TakeNumber(text, dt.minute, 0, 59) &&
           (!TakeOneOf(text, ":") || TakeNumber(text, dt.second, 0, 59));
}

constexpr std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool TakeText(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

/// Exactly `count` digits; a space may stand for a leading zero where `isSpacePadded`.
bool TakeDigits(std::string_view& text, size_t count, int& number, bool isSpacePadded = false) {
    if (text.size() < count)
        return false;
    number = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[i];
        // The last place must hold a digit, so " 6" gives 6 while two spaces fail.
        if (isSpacePadded && c == ' ' && i + 1 < count)
            continue;
        if (c < '0' || c > '9')
            return false;
        // After the first digit a space no longer counts as padding.
        isSpacePadded = false;
        number = number * 10 + (c - '0');
    }
    text.remove_prefix(count);
    return true;
}

/// The day's name in full, or its first three letters.
bool TakeDayName(std::string_view& text, bool isFull) {
    // `any_of` stops at the first name that `TakeText` accepts, so at most one name is taken.
    return std::ranges::any_of(
        DayNames, [&](std::string_view name) { return TakeText(text, isFull ? name : name.substr(0, 3)); });
}

bool TakeMonthName(std::string_view& text, int& month) {
    const auto found = std::ranges::find_if(MonthNames, [&](std::string_view name) { return TakeText(text, name); });
    // Without a match this is 13, which the false result tells the caller to ignore.
    month = static_cast<int>(found - MonthNames.begin()) + 1;
    return found != MonthNames.end();
}

/// "08:49:37"; a second of 60 is a leap second.
bool TakeHttpTime(std::string_view& text, DateTime& dt) {
    return TakeDigits(text, 2, dt.hour) && dt.hour <= 23 && TakeText(text, ":") && TakeDigits(text, 2, dt.minute) &&
           dt.minute <= 59 && TakeText(text, ":") && TakeDigits(text, 2, dt.second) && dt.second <= 60;
}

bool ReadHttpDate(std::string_view text, int currentYear, DateTime& dt) {
    // The forms are tried on separate copies, since a failed attempt has already eaten part of its
    // text: "Sunday, " loses "Sun" to the short form before the comma fails to match.
    std::string_view imf = text, rfc850 = text;
    if (TakeDayName(imf, false) && TakeText(imf, ", "))
        return TakeDigits(imf, 2, dt.day) && TakeText(imf, " ") && TakeMonthName(imf, dt.month) && TakeText(imf, " ") &&
               TakeDigits(imf, 4, dt.year) && TakeText(imf, " ") && TakeHttpTime(imf, dt) && imf == " GMT";
    if (TakeDayName(rfc850, true) && TakeText(rfc850, ", ")) {
        int shortYear = 0;
        if (!(TakeDigits(rfc850, 2, dt.day) && TakeText(rfc850, "-") && TakeMonthName(rfc850, dt.month) &&
              TakeText(rfc850, "-") && TakeDigits(rfc850, 2, shortYear) && TakeText(rfc850, " ") &&
              TakeHttpTime(rfc850, dt) && rfc850 == " GMT"))
            return false;
        // The two digits become the latest matching year that is at most 50 years ahead. With 2024
        // the limit is 2074: 74 gives 2074, 75 gives 1975, and 94 gives 2074 - 80 = 1994. Adding
        // 100 before the second remainder keeps the distance from going negative.
        const int latest = currentYear + 50;
        dt.year = latest - ((latest - shortYear) % 100 + 100) % 100;
        return true;
    }
    std::string_view asctime = text;
    return TakeDayName(asctime, false) && TakeText(asctime, " ") && TakeMonthName(asctime, dt.month) &&
           TakeText(asctime, " ") && TakeDigits(asctime, 2, dt.day, true) && TakeText(asctime, " ") &&
           TakeHttpTime(asctime, dt) && TakeText(asctime, " ") && TakeDigits(asctime, 4, dt.year) && asctime.empty();
}

} // namespace

std::optional<DateTime> DateTime::ParseHttp(std::string_view text, int currentYear) {
    text = TrimSpaces(text);
    DateTime dt{.isUtc = true};
    if (!ReadHttpDate(text, currentYear, dt) || dt.year < 1 || !ToCalendar(dt).ok())
        return std::nullopt;
    return dt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = TrimSpaces(text);
    DateTime dt;
    // The ends are already trimmed, so a space left here can only separate date and time, and a
    // time must follow it.
    if (!TakeDate(text, dt) || (TakeOneOf(text, " T") && !TakeTime(text, dt)) || !text.empty())
        return std::nullopt;
    return dt;
}

DateTime DateTime::FromClockSeconds(int64_t seconds, bool isUtc) {
    const chrono::sys_seconds instant{chrono::seconds(std::clamp(seconds, FirstSecond, LastSecond))};
    // `floor` rounds down before 1970 too: -1 gives 1969-12-31 23:59:59, where rounding towards
    // zero would leave a negative time.
    const auto midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(instant - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            isUtc};
}

int64_t DateTime::ClockSeconds() const {
    // The fields are counted as if they were UTC, whatever `isUtc` says: 1970-01-02 00:00:01 gives
    // 86401. A second of 60 runs into the next minute.
    const auto sinceEpoch = chrono::sys_days(ToCalendar(*this)).time_since_epoch();
    return (sinceEpoch + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second)).count();
}

int DateTime::DayOfWeek() const {
    // Sunday is 0 and Saturday 6.
    return static_cast<int>(chrono::weekday(chrono::sys_days(ToCalendar(*this))).c_encoding());
}

DateTime DateTime::AddDays(int days) const {
    // Going through seconds carries over the ends of months: 2024-02-28 plus 2 days is 2024-03-01.
    return FromClockSeconds(ClockSeconds() + chrono::seconds(chrono::days(days)).count(), isUtc);
}

std::string DateTime::ToString(std::string_view pattern) const {
    // The order matters: `yyyy` goes before `yy`, which would otherwise match twice inside it.
    const std::pair<std::string_view, int> fields[] = {{"yyyy", year}, {"yy", year % 100}, {"MM", month}, {"dd", day},
                                                       {"HH", hour},   {"mm", minute},     {"ss", second}};
    std::string text(pattern);
    for (const auto& [name, value] : fields)
        text = StringExtensions::Replace(text, name, FormatValue(value).ToString(std::string(name.size(), '0')));
    return text;
}

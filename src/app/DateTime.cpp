#include "app/DateTime.h"

#include "app/FormatText.h"
#include "app/StringExtensions.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr int64_t FirstSecond = -62'135'596'800; // 0001-01-01 00:00:00
constexpr int64_t LastSecond = 253'402'300'799;  // 9999-12-31 23:59:59

chrono::year_month_day ToCalendar(const DateTime& dt) {
    return chrono::year(dt.year) / dt.month / dt.day;
}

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
    return TakeNumber(text, dt.year, 1, 9999) && TakeOneOf(text, "/-") && TakeNumber(text, dt.month, 1, 12) &&
           TakeOneOf(text, "/-") && TakeNumber(text, dt.day, 1, 31) && ToCalendar(dt).ok();
}

bool TakeTime(std::string_view& text, DateTime& dt) {
    return TakeNumber(text, dt.hour, 0, 23) && TakeOneOf(text, ":") && TakeNumber(text, dt.minute, 0, 59) &&
           (!TakeOneOf(text, ":") || TakeNumber(text, dt.second, 0, 59));
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    DateTime dt;
    if (!TakeDate(text, dt) || (TakeOneOf(text, " T") && !TakeTime(text, dt)) || !text.empty())
        return std::nullopt;
    return dt;
}

DateTime DateTime::FromClockSeconds(int64_t seconds, bool isUtc) {
    const chrono::sys_seconds instant{chrono::seconds(std::clamp(seconds, FirstSecond, LastSecond))};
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
    const auto sinceEpoch = chrono::sys_days(ToCalendar(*this)).time_since_epoch();
    return (sinceEpoch + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second)).count();
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(chrono::sys_days(ToCalendar(*this))).c_encoding());
}

DateTime DateTime::AddDays(int days) const {
    return FromClockSeconds(ClockSeconds() + chrono::seconds(chrono::days(days)).count(), isUtc);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", year}, {"yy", year % 100}, {"MM", month}, {"dd", day},
                                                       {"HH", hour},   {"mm", minute},     {"ss", second}};
    std::string text(pattern);
    for (const auto& [name, value] : fields)
        text = StringExtensions::Replace(text, name, FormatValue(value).ToString(std::string(name.size(), '0')));
    return text;
}

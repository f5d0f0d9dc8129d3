/*
 * Converts between Unix seconds and UTC or local date-times, and compares days and weeks. The
 * comparisons of Unix seconds convert to local time and pass on to those of date-times, where a
 * week is identified by its Monday.
 */
#include "app/TimeUtil.h"

#include "app/Saturate.h"
#include "engine/platform/Platform.h"

#include <ctime>

namespace TimeUtil {

int64_t UnixTimeMs() {
    return static_cast<int64_t>(engine::Platform::Current().wallClock() * 1000);
}

int64_t UnixTime() {
    return UnixTimeMs() / 1000;
}

int64_t UtcDtToUt(const DateTime& utc) {
    return utc.ClockSeconds();
}

DateTime UtToUtcDt(int64_t unixTime) {
    return DateTime::FromClockSeconds(unixTime, true);
}

int64_t DtToUt(const DateTime& localTime) {
    if (localTime.isUtc)
        return UtcDtToUt(localTime);
    std::tm fields{};
    // `std::tm` counts years from 1900 and months from 0.
    fields.tm_year = localTime.year - 1900;
    fields.tm_mon = localTime.month - 1;
    fields.tm_mday = localTime.day;
    fields.tm_hour = localTime.hour;
    fields.tm_min = localTime.minute;
    fields.tm_sec = localTime.second;
    // A negative value lets `mktime` work out whether daylight saving applies at that date.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

DateTime UtToDt(int64_t unixTime) {
    // The round trip brings a damaged time stamp within the calendar.
    const std::time_t time = UtcDtToUt(UtToUtcDt(unixTime));
    std::tm fields{};
    localtime_r(&time, &fields);
    // Adding the zone's offset turns Unix seconds into the local clock reading: at UTC+9, 0
    // becomes 32400, which is 09:00.
    return DateTime::FromClockSeconds(time + fields.tm_gmtoff, false);
}

bool IsSameDay(const DateTime& dt1, const DateTime& dt2) {
    return dt1.Date() == dt2.Date();
}

bool IsSameDay(int64_t ut1, int64_t ut2) {
    return IsSameDay(UtToDt(ut1), UtToDt(ut2));
}

bool IsSameWeek(const DateTime& dt1, const DateTime& dt2) {
    return IsSameDay(GetLastMonday(dt1), GetLastMonday(dt2));
}

bool IsSameWeek(int64_t ut1, int64_t ut2) {
    return IsSameWeek(UtToDt(ut1), UtToDt(ut2));
}

DateTime GetLastMonday(const DateTime& dt) {
    // With Sunday as 0, this counts the days since Monday: Monday gives 0, Wednesday 2 and Sunday
    // 6, so Sunday belongs to the week before it.
    return dt.AddDays(-((dt.DayOfWeek() + 6) % 7)).Date();
}

int MinToSec(int min) {
    return SaturateMul(min, 60);
}

int DayToSec(int day) {
    return SaturateMul(day, DaySecond);
}

std::array<int, 3> SeparateSecond(int64_t time) {
    // 90061 seconds give 25, 1 and 1. Only the hours can outgrow an `int`; the remainders stay
    // below 60.
    return {Saturate(time / HourSecond), static_cast<int>(time % HourSecond / 60), static_cast<int>(time % 60)};
}

std::array<int, 3> SeparateMilliSec(double timeMs) {
    const int seconds = Saturate(timeMs);
    // The whole seconds are taken off first, so only the fraction is scaled: 75.25 gives 1, 15 and
    // 250.
    return {seconds / 60, seconds % 60, Saturate((timeMs - seconds) * 1000)};
}

} // namespace TimeUtil

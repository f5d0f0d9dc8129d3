#pragma once

#include "app/DateTime.h"

#include <array>
#include <cstdint>

/// The device's clock and calendar. Times are Unix seconds; days and weeks are those of the local time zone. Rules and
/// time stamps read `AppTime` instead of this clock.
namespace TimeUtil {

inline constexpr DateTime UnixEpoch{1970, 1, 1, 0, 0, 0, true};
inline constexpr int DayHour = 24;
inline constexpr int HourSecond = 3600;
inline constexpr int DaySecond = 86400;

int64_t UnixTimeMs();
int64_t UnixTime();

int64_t UtcDtToUt(const DateTime& utc);
DateTime UtToUtcDt(int64_t unixTime);
/// Takes the date-time as local unless it is marked UTC.
int64_t DtToUt(const DateTime& localTime);
DateTime UtToDt(int64_t unixTime);

bool IsSameDay(const DateTime& dt1, const DateTime& dt2);
bool IsSameDay(int64_t ut1, int64_t ut2);
/// Weeks run from Monday to Sunday.
bool IsSameWeek(const DateTime& dt1, const DateTime& dt2);
bool IsSameWeek(int64_t ut1, int64_t ut2);
DateTime GetLastMonday(const DateTime& dt);

int MinToSec(int min);
int DayToSec(int day);
/// Hours (not wrapped at 24), minutes and seconds.
std::array<int, 3> SeparateSecond(int64_t time);
/// Minutes, seconds and milliseconds of a time given in seconds.
std::array<int, 3> SeparateMilliSec(double timeMs);

} // namespace TimeUtil

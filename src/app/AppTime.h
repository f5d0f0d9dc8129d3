#pragma once

#include "app/SingletonBase.h"

#include <cstdint>
#include <optional>
#include <string>

/// The game's clock: the device's time corrected by the gap to the server's, which is learned once at start-up.
class AppTime : public SingletonBase<AppTime> {
public:
    static constexpr int GapThresholdSec = 30;

    static int64_t UnixTime();

    /// Follows the server's clock from now on, unless the two are within `GapThresholdSec` of each other.
    void CalcServerTime(int64_t serverUt);

    /// Whether `ut` lies between two local date-times, both included. An absent bound is open; one that does not
    /// parse, the empty text included, closes the period.
    static bool IsInPeriod(int64_t ut, const std::optional<std::string>& open_dt,
                           const std::optional<std::string>& close_dt);

private:
    int64_t m_TimeGap = 0;
};

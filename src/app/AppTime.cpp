/*
 * Adds a stored gap to the device's clock and tests times against periods.
 */
#include "app/AppTime.h"

#include "app/TimeUtil.h"

#include <cstdlib>

int64_t AppTime::UnixTime() {
    return TimeUtil::UnixTime() + Instance().m_TimeGap;
}

void AppTime::CalcServerTime(int64_t serverUt) {
    const int64_t gap = serverUt - TimeUtil::UnixTime();
    // A gap of 30 seconds counts as none; one of 31, ahead or behind, is kept whole.
    m_TimeGap = std::abs(gap) > GapThresholdSec ? gap : 0;
}

bool AppTime::IsInPeriod(int64_t ut, const std::optional<std::string>& open_dt,
                         const std::optional<std::string>& close_dt) {
    const DateTime time = TimeUtil::UtToDt(ut);
    // An absent bound becomes `time` itself, so its comparison holds.
    const auto open = open_dt ? DateTime::Parse(*open_dt) : time;
    const auto close = close_dt ? DateTime::Parse(*close_dt) : time;
    return open && close && *open <= time && time <= *close;
}

/*
 * Works out the wait for a time bonus as the longest of its own delay, its daily limit and the
 * pause shared by all bonuses.
 */
#include "rules/progress/TimeBonusInfo.h"

#include "app/AppTime.h"
#include "app/TimeUtil.h"

#include <algorithm>

int64_t TimeBonusInfo::RestTime() const {
    const int64_t now = AppTime::UnixTime();
    const int64_t ownSpan = t_time_bonus ? GetNextTimeSpan(m_time_bonus, *t_time_bonus, now) : 0;
    // With the last bonus at 1000 and now at 1100, the shared pause leaves 80 seconds.
    return std::max(ownSpan, m_LastTime + MinTimeSpan - now);
}

int64_t TimeBonusInfo::GetNextTimeSpan(const DBMTimeBonus& timeBonus, const DBTTimeBonus& row, int64_t nowTime) {
    int64_t due = row.last_ut + TimeUtil::MinToSec(timeBonus.delay_min);
    // Tomorrow is counted on the calendar: not every day has 24 hours.
    if (timeBonus.daily_limit > 0 && row.daily_count >= timeBonus.daily_limit && row.IsToday())
        due = std::max(due, TimeUtil::DtToUt(TimeUtil::UtToDt(nowTime).Date().AddDays(1)));
    return due - nowTime;
}

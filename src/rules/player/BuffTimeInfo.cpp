/*
 * Works out whether a buff is running, how long it has left and whether it may start, from its
 * stored times and the clock.
 */
#include "rules/player/BuffTimeInfo.h"

#include "app/AppTime.h"
#include "app/Saturate.h"
#include "app/TimeUtil.h"

#include <algorithm>

bool BuffTimeInfo::InActive() const {
    // The end second still counts as active, with 0 seconds left.
    return t_buff_time && t_buff_time->limit_ut >= AppTime::UnixTime();
}

int BuffTimeInfo::RestActiveTime() const {
    return InActive() ? Saturate(t_buff_time->limit_ut - AppTime::UnixTime()) : 0;
}

int BuffTimeInfo::FullActiveTime() const {
    return t_buff_time ? std::max(Saturate(t_buff_time->limit_ut - t_buff_time->last_ut), 0) : 0;
}

bool BuffTimeInfo::IsReady() const {
    if (!t_buff_time)
        return true;
    if (InActive() || AppTime::UnixTime() < t_buff_time->last_ut + TimeUtil::MinToSec(m_buff_time.delay_min))
        return false;
    // A limit of 0 or less means unlimited.
    return m_buff_time.daily_limit <= 0 || t_buff_time->TodayCount() < m_buff_time.daily_limit;
}

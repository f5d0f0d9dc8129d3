/*
 * Derives today's number of starts from the stored row and writes it out.
 */
#include "data/player/DBTBuffTime.h"

#include "app/AppTime.h"
#include "app/JsonWriter.h"
#include "app/TimeUtil.h"

int DBTBuffTime::TodayCount() const {
    // A count from another day reads as 0; the stored daily_count is left alone.
    return TimeUtil::IsSameDay(last_ut, AppTime::UnixTime()) ? daily_count : 0;
}

void DBTBuffTime::WriteProperties(JsonWriter& out) const {
    out.Member("buffType", buffType());
    out.Member("TodayCount", TodayCount());
}

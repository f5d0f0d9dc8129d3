/*
 * Tells whether the last collection was today; if not, daily_count belongs to another day.
 */
#include "data/player/DBTTimeBonus.h"

#include "app/AppTime.h"
#include "app/JsonWriter.h"
#include "app/TimeUtil.h"

bool DBTTimeBonus::IsToday() const {
    return TimeUtil::IsSameDay(last_ut, AppTime::UnixTime());
}

void DBTTimeBonus::WriteProperties(JsonWriter& out) const {
    out.Member("IsToday", IsToday());
}

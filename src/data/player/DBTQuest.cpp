/*
 * Compares the time of the last progress with the current time and writes the answers beside the
 * achievement state.
 */
#include "data/player/DBTQuest.h"

#include "app/AppTime.h"
#include "app/JsonWriter.h"
#include "app/TimeUtil.h"

void DBTQuest::ClearCount() {
    count = 0;
    // Achieved and Rewarded are both dropped, so IsUnachieved is true again.
    state = static_cast<int>(AchieveState::None);
}

bool DBTQuest::IsToday() const {
    return TimeUtil::IsSameDay(quest_ut, AppTime::UnixTime());
}

bool DBTQuest::IsThisWeek() const {
    return TimeUtil::IsSameWeek(quest_ut, AppTime::UnixTime());
}

void DBTQuest::WriteProperties(JsonWriter& out) const {
    out.Member("achieveState", achieveState());
    out.Member("IsUnachieved", IsUnachieved());
    out.Member("IsToday", IsToday());
    out.Member("IsThisWeek", IsThisWeek());
}

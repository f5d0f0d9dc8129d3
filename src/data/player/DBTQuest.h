/*
 * Keeps one progress row per quest id in a cached table. IsToday and IsThisWeek tell whether the
 * count belongs to the current day or week, but they reset nothing; starting over takes a call to
 * ClearCount.
 */
#pragma once

#include "data/table/CacheTable.h"

/// Progress on one quest.
struct DBTQuest {
    enum class AchieveState { None, Achieved, Rewarded };

    int quest_id = 0;
    /// When progress was last recorded.
    int64_t quest_ut = 0;
    int count = 0;
    int state = 0;

    RECORD_FIELDS(quest_id, quest_ut, count, state)
    RECORD_KEY(int, quest_id)

    static DBTQuest CreateById(int questId) { return {.quest_id = questId}; }

    /// Starts the quest over; `quest_ut` stays.
    void ClearCount();
    AchieveState achieveState() const { return static_cast<AchieveState>(state); }
    // False for Rewarded as well as for Achieved.
    bool IsUnachieved() const { return achieveState() == AchieveState::None; }
    bool IsToday() const;
    bool IsThisWeek() const;

    void WriteProperties(JsonWriter& out) const;
};

class DBTQuestCache : public CacheTable<int, DBTQuest> {
public:
    DBTQuestCache() : CacheTable("dbt_quest") {}
};

#pragma once

#include "data/table/CacheTable.h"

/// The collections of one time bonus.
struct DBTTimeBonus {
    int time_bonus_id = 0;
    int64_t last_ut = 0;
    /// Collections on the day of `last_ut`.
    int daily_count = 0;

    RECORD_FIELDS(time_bonus_id, last_ut, daily_count)
    RECORD_KEY(int, time_bonus_id)

    static DBTTimeBonus CreateById(int timeBonusId) { return {.time_bonus_id = timeBonusId}; }

    void ClearCount() { daily_count = 0; }
    bool IsToday() const;

    void WriteProperties(JsonWriter& out) const;
};

class DBTTimeBonusCache : public CacheTable<int, DBTTimeBonus> {
public:
    DBTTimeBonusCache() : CacheTable("dbt_time_bonus") {}
};

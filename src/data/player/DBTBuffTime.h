#pragma once

#include "data/master/DBMBuffTime.h"
#include "data/table/CacheTable.h"

/// The latest start of one timed buff.
struct DBTBuffTime {
    int buff_type = 0;
    int64_t last_ut = 0;
    /// When the buff ends.
    int64_t limit_ut = 0;
    /// Starts on the day of `last_ut`.
    int daily_count = 0;

    RECORD_FIELDS(buff_type, last_ut, limit_ut, daily_count)
    RECORD_KEY(int, buff_type)

    static DBTBuffTime CreateByType(DBMBuffTime::BuffType type) { return {.buff_type = static_cast<int>(type)}; }

    DBMBuffTime::BuffType buffType() const { return static_cast<DBMBuffTime::BuffType>(buff_type); }
    int TodayCount() const;

    void WriteProperties(JsonWriter& out) const;
};

class DBTBuffTimeCache : public CacheTable<int, DBTBuffTime> {
public:
    DBTBuffTimeCache() : CacheTable("dbt_buff_time") {}
};

#pragma once

#include "data/table/CacheTable.h"

struct DBTWorld;

/// The summary of a world, kept after the world itself has gone.
struct DBTWorldRecord {
    int world_uid = 0;
    int world_id = 0;
    int seed = 0;
    int64_t pass_time = 0;
    int people = 0;
    int building_count = 0;
    int area_count = 0;
    int area_unlocks = 0;
    int hive_count = 0;
    int hive_unlocks = 0;
    /// When the world was last played.
    int64_t last_ut = 0;

    RECORD_FIELDS(world_uid, world_id, seed, pass_time, people, building_count, area_count, area_unlocks, hive_count,
                  hive_unlocks, last_ut)
    RECORD_KEY(int, world_uid)

    /// A record of the world with all counts 0.
    static DBTWorldRecord CreateByWorld(const DBTWorld& world);

    /// Leaves the key, the counts and `last_ut` alone.
    void SetParamFromWorld(const DBTWorld& world);
    /// The explored share in hundredths of a percent.
    int UnlockAreaPercent() const;
    bool IsFinished() const { return hive_unlocks >= hive_count; }

    void WriteProperties(JsonWriter& out) const;
};

class DBTWorldRecordCache : public CacheTable<int, DBTWorldRecord> {
public:
    DBTWorldRecordCache() : CacheTable("dbt_world_record") {}
};

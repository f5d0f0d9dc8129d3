/*
 * Holds win and loss counts and a high score, one row for each `world_id`, in a table of the
 * player's state. A row from `CreateById` starts with everything else at 0.
 */
#pragma once

#include "data/table/CacheTable.h"

/// How often the player liberated worlds of one kind.
struct DBTWorldScore {
    int world_id = 0;
    int count_achieve = 0;
    int count_failure = 0;
    int hi_score = 0;

    RECORD_FIELDS(world_id, count_achieve, count_failure, hi_score)
    RECORD_KEY(int, world_id)

    static DBTWorldScore CreateById(int worldId) { return {.world_id = worldId}; }
};

class DBTWorldScoreCache : public CacheTable<int, DBTWorldScore> {
public:
    DBTWorldScoreCache() : CacheTable("dbt_world_score") {}
};

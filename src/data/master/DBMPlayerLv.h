#pragma once

#include "data/table/CacheMaster.h"

/// A guild level. Rows are numbered from 1 without gaps.
struct DBMPlayerLv {
    static constexpr int MinPlayerLv = 1;

    int lv = 0;
    /// The guild-point total at which the player leaves this level.
    int next_pt = 0;
    int life = 0;
    /// Materials picked up when a stage is cleared.
    int drop_count = 0;

    RECORD_FIELDS(lv, next_pt, life, drop_count)
    RECORD_KEY(int, lv)
};

class DBMPlayerLvCache : public CacheMaster<int, DBMPlayerLv> {
public:
    DBMPlayerLvCache() : CacheMaster("dbm_player_lv") {}
};

#pragma once

#include "data/table/CacheMaster.h"

/// A character level. Rows are numbered from 1 without gaps.
struct DBMCharacterLv {
    int lv = 0;
    /// Gold to reach the next level.
    int cost = 0;

    RECORD_FIELDS(lv, cost)
    RECORD_KEY(int, lv)
};

class DBMCharacterLvCache : public CacheMaster<int, DBMCharacterLv> {
public:
    DBMCharacterLvCache() : CacheMaster("dbm_character_lv") {}
};

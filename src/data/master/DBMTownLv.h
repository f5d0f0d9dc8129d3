#pragma once

#include "data/table/CacheMaster.h"

/// A town level. Rows are numbered from 1 without gaps.
struct DBMTownLv {
    int lv = 0;
    /// The point total at which a town leaves this level.
    int next_pt = 0;
    /// The path cost within which buildings count for the town.
    int range = 0;

    RECORD_FIELDS(lv, next_pt, range)
    RECORD_KEY(int, lv)

    bool IsMaxLevel() const { return next_pt <= 0; }
};

class DBMTownLvCache : public CacheMaster<int, DBMTownLv> {
public:
    DBMTownLvCache() : CacheMaster("dbm_town_lv") {}
};

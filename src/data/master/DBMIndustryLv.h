#pragma once

#include "data/table/CacheMaster.h"

/// An industry level. Rows are numbered from 1 without gaps.
struct DBMIndustryLv {
    int lv = 0;
    /// Base price of the investment that reaches the next level.
    int next_gold = 0;

    RECORD_FIELDS(lv, next_gold)
    RECORD_KEY(int, lv)
};

class DBMIndustryLvCache : public CacheMaster<int, DBMIndustryLv> {
public:
    DBMIndustryLvCache() : CacheMaster("dbm_industry_lv") {}
};

/*
 * Keeps one row per industry id in a cached table. A row from CreateById starts at state 0, which
 * is Locked, and at level 0.
 */
#pragma once

#include "data/table/CacheTable.h"

/// The contract and level of one industry in the current world.
struct DBTIndustry {
    enum class StateContract { Locked, Contracted };

    int industry_id = 0;
    // A StateContract stored as an int; values other than 1 count as not contracted.
    int state = 0;
    int lv = 0;
    int64_t contract_ut = 0;

    RECORD_FIELDS(industry_id, state, lv, contract_ut)
    RECORD_KEY(int, industry_id)

    static DBTIndustry CreateById(int industryId) { return {.industry_id = industryId}; }

    bool IsContracted() const { return static_cast<StateContract>(state) == StateContract::Contracted; }

    void WriteProperties(JsonWriter& out) const;
};

class DBTIndustryCache : public CacheTable<int, DBTIndustry> {
public:
    DBTIndustryCache() : CacheTable("dbt_industry") {}
};

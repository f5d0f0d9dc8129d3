#pragma once

#include "data/table/CacheTable.h"

/// Progress through one log-in bonus campaign.
struct DBTLoginBonus {
    int login_bonus_id = 0;
    /// Days received in this cycle.
    int bonus_count = 0;
    int64_t last_ut = 0;
    /// Cycles completed.
    int total = 0;

    RECORD_FIELDS(login_bonus_id, bonus_count, last_ut, total)
    RECORD_KEY(int, login_bonus_id)

    /// Starts a new cycle.
    void Refresh();
};

class DBTLoginBonusCache : public CacheTable<int, DBTLoginBonus> {
public:
    DBTLoginBonusCache() : CacheTable("dbt_login_bonus") {}
};

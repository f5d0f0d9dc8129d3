#pragma once

#include "data/RewardInfo.h"
#include "data/table/CacheMaster.h"

/// A bonus that can be collected again after a wait.
struct DBMTimeBonus {
    int time_bonus_id = 0;
    int delay_min = 0;
    int use_ad = 0;
    /// Collections a day; 0 or less for no limit.
    int daily_limit = 0;
    int coin = 0;
    int vmoney = 0;

    RECORD_FIELDS(time_bonus_id, delay_min, use_ad, daily_limit, coin, vmoney)
    RECORD_KEY(int, time_bonus_id)

    bool UseAd() const { return use_ad != 0; }
    RewardInfo ToRewardInfo() const { return {.coin = coin, .vmoney = vmoney}; }
};

class DBMTimeBonusCache : public CacheMaster<int, DBMTimeBonus> {
public:
    DBMTimeBonusCache() : CacheMaster("dbm_time_bonus") {}
};

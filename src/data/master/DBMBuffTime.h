#pragma once

#include "data/table/CacheMaster.h"

/// A buff the player switches on for a while, with gems or an advert.
struct DBMBuffTime {
    enum class BuffType { SpeedUp = 1 };

    int buff_type = 0;
    int active_min_gem = 0;
    int active_min_ads = 0;
    /// Minutes from one start to the next.
    int delay_min = 0;
    /// Starts a day; 0 or less for no limit.
    int daily_limit = 0;

    RECORD_FIELDS(buff_type, active_min_gem, active_min_ads, delay_min, daily_limit)
    RECORD_KEY(int, buff_type)

    BuffType buffType() const { return static_cast<BuffType>(buff_type); }
    /// The price of a start in gems, at the server's current rate.
    int NeedGem() const;
};

class DBMBuffTimeCache : public CacheMaster<int, DBMBuffTime> {
public:
    DBMBuffTimeCache() : CacheMaster("dbm_buff_time") {}
};

#pragma once

#include "data/table/CacheTable.h"

/// When an advert of one kind was last shown.
struct DBTAdTime {
    enum class AdType { Interstitial = 1, Continue, LootBox, DropGuard, ExBonus, TimeBonus, SpeedUp };

    int ad_type = 0;
    int64_t last_ut = 0;
    /// Adverts on the day of `last_ut`.
    int daily_count = 0;

    RECORD_FIELDS(ad_type, last_ut, daily_count)
    RECORD_KEY(int, ad_type)

    static DBTAdTime CreateByType(AdType type) { return {.ad_type = static_cast<int>(type)}; }

    AdType adType() const { return static_cast<AdType>(ad_type); }

    void WriteProperties(JsonWriter& out) const;
};

class DBTAdTimeCache : public CacheTable<int, DBTAdTime> {
public:
    DBTAdTimeCache() : CacheTable("dbt_ad_time") {}
};

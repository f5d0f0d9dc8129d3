#pragma once

#include "data/table/CacheTable.h"

/// When a loot box was last opened for free.
struct DBTLootBox {
    int loot_box_id = 0;
    /// 0 for never.
    int64_t last_ad_ut = 0;

    RECORD_FIELDS(loot_box_id, last_ad_ut)
    RECORD_KEY(int, loot_box_id)
};

class DBTLootBoxCache : public CacheTable<int, DBTLootBox> {
public:
    DBTLootBoxCache() : CacheTable("dbt_lootbox") {}
};

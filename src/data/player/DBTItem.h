#pragma once

#include "data/table/CacheTable.h"

/// How many of an item the player holds. A row stays when its count falls to 0.
struct DBTItem {
    int item_id = 0;
    int count = 0;

    RECORD_FIELDS(item_id, count)
    RECORD_KEY(int, item_id)
};

class DBTItemCache : public CacheTable<int, DBTItem> {
public:
    DBTItemCache() : CacheTable("dbt_item") {}
};

#pragma once

#include "data/table/CacheTable.h"

/// Whether and when the player earned a title.
struct DBTTitle {
    enum class EarnState { None, Earned };

    int title_id = 0;
    int state = 0;
    int64_t last_ut = 0;

    RECORD_FIELDS(title_id, state, last_ut)
    RECORD_KEY(int, title_id)
};

class DBTTitleCache : public CacheTable<int, DBTTitle> {
public:
    DBTTitleCache() : CacheTable("dbt_title") {}
};

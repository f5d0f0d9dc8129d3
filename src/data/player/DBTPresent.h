#pragma once

#include "data/table/CacheTable.h"

/// A present that was offered to the player.
struct DBTPresent {
    enum class State { CanObtain, Obtained };

    int present_id = 0;
    int state = 0;
    /// When it was received; 0 until then.
    int64_t last_ut = 0;

    RECORD_FIELDS(present_id, state, last_ut)
    RECORD_KEY(int, present_id)
};

class DBTPresentCache : public CacheTable<int, DBTPresent> {
public:
    DBTPresentCache() : CacheTable("dbt_present") {}
};

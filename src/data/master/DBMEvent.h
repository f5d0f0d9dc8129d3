/*
 * Defines the design row of a map event and its cache, keyed by event_id.
 */
#pragma once

#include "data/table/CacheMaster.h"

/// A kind of map event.
struct DBMEvent {
    enum class EventKind { None, EnemyHive, Boss, Stampede };

    // The `event_id` of a row, not an EventKind, although EventKind::EnemyHive is also 1.
    static constexpr int EventId_EnemyHive = 1;

    int event_id = 0;
    std::string name_key;
    int event_kind = 0;
    int event_rate = 0;
    int cond_lv = 0;
    int cond_value = 0;
    int wt_type = 0;
    int enemy_count = 0;

    RECORD_FIELDS(event_id, name_key, event_kind, event_rate, cond_lv, cond_value, wt_type, enemy_count)
    RECORD_KEY(int, event_id)
};

class DBMEventCache : public CacheMaster<int, DBMEvent> {
public:
    DBMEventCache() : CacheMaster("dbm_event") {}
};

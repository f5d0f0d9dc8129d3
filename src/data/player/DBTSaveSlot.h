/*
 * Maps each slot number to the uid of a world.
 */
#pragma once

#include "data/table/CacheTable.h"

/// Says which world a slot holds.
struct DBTSaveSlot {
    static constexpr int MinSlotNo = 1;
    static constexpr int MaxSlotNo = 10;
    // Equals MaxSlotNo - MinSlotNo + 1, so the three must change together.
    static constexpr int SlotCount = 10;

    int slot_no = 0;
    int world_uid = 0;

    RECORD_FIELDS(slot_no, world_uid)
    RECORD_KEY(int, slot_no)
};

class DBTSaveSlotCache : public CacheTable<int, DBTSaveSlot> {
public:
    DBTSaveSlotCache() : CacheTable("dbt_save_slot") {}
};

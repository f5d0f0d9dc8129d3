/*
 * Joins a save slot to its world's record and master data, and converts to the list entry, which
 * keeps just the slot number.
 */
#pragma once

#include "data/master/DBMWorld.h"
#include "data/player/DBTSaveSlot.h"
#include "data/player/DBTWorldRecord.h"
#include "rules/world/WorldRecordInfo.h"

/// A save slot and the world it holds.
struct WorldSlotInfo {
    DBTSaveSlot t_save_slot;
    DBTWorldRecord t_world_record;
    DBMWorld m_world;
    bool isCurrent = false;

    WorldRecordInfo ToWorldRecordInfo() const { return {t_world_record, m_world, isCurrent, t_save_slot.slot_no}; }
};

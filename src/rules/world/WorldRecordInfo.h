#pragma once

#include "data/master/DBMWorld.h"
#include "data/player/DBTWorldRecord.h"

/// A world that has been played, for the record list.
struct WorldRecordInfo {
    DBTWorldRecord t_world_record;
    DBMWorld m_world;
    bool isCurrent = false;
    /// 0 for a world held in no slot.
    int slotNo = 0;
};

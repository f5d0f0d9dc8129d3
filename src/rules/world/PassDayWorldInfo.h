#pragma once

#include "data/master/DBMWorld.h"
#include "data/player/DBTWorld.h"
#include "data/player/DBTWorldRecord.h"
#include "rules/world/DropMaterialInfo.h"

#include <vector>

/// What a world day has earned.
struct PassDayWorldInfo {
    DBTWorld t_world;
    DBMWorld m_world;
    DBTWorldRecord t_world_record;
    int gold = 0;
    std::vector<DropMaterialInfo> drops;
    /// Bosses were on the map when the day ended.
    bool isBossFail = false;
    /// The share of the income that the player receives.
    int percent = 0;
};

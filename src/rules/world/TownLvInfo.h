#pragma once

#include "data/player/DBTTown.h"

/// A town after a change, with the level and points it had before.
struct TownLvInfo {
    DBTTown town;
    int prevLv = 0;
    int prevPt = 0;
};

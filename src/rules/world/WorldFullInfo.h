#pragma once

#include "app/PathPoint.h"
#include "data/master/DBMWorld.h"
#include "data/player/DBTWorld.h"
#include "rules/world/MapAreaInfo.h"

#include <vector>

/// Everything the world map is built from. Both lists are indexed by cell number minus one.
struct WorldFullInfo {
    DBTWorld t_world;
    DBMWorld m_world;
    std::vector<MapAreaInfo> mapAreas;
    /// A graph of its own, free to be tagged.
    PathGraph pathPoints;
};

#pragma once

#include "data/master/DBMArea.h"
#include "data/master/DBMBuild.h"
#include "data/player/DBTMap.h"
#include "rules/world/DropMaterialInfo.h"

#include <optional>

/// A snapshot of one cell with its masters and the material its building offers.
struct MapAreaInfo {
    DBTMap map;
    std::optional<DBMArea> area;
    std::optional<DBMBuild> build;
    std::optional<DropMaterialInfo> popMat;

    int MoveCost() const { return area ? area->move_cost : DBMArea::BasicMoveCost; }
    float CostScale() const { return area ? area->CostScale() : 1; }
};

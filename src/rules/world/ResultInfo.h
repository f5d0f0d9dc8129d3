/*
 * Bundles what a finished world led to, and derives whether it was cleared from the list of
 * conditions instead of storing a flag.
 */
#pragma once

#include "data/master/DBMWorld.h"
#include "rules/progress/TitleInfo.h"
#include "rules/world/WorldInfo.h"

#include <algorithm>
#include <string>
#include <vector>

struct ClearCondInfo {
    std::string name;
    bool isAchieved = false;
};

/// The outcome of a finished world.
struct ResultInfo {
    enum class ResultRank { rankE, rankD, rankC, rankB, rankA, rankS };

    std::vector<TitleInfo> titles;
    WorldInfo worldInfo;
    std::vector<ClearCondInfo> clearCondInfo;
    std::vector<DBMWorld> newWorlds;

    // With no conditions at all the world counts as cleared, since all_of holds for an empty list.
    bool GetIsClear() const { return std::ranges::all_of(clearCondInfo, &ClearCondInfo::isAchieved); }
};

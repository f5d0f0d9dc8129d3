/*
 * Works out which maps each town reaches and what level its buildings earn it. The two depend on
 * each other: a level sets the range, the range decides which buildings count, and their points
 * set the level. RecalcTownLvPoint settles that loop, while AddTownPoints and RecalcTownRoad call
 * it when points or roads change and report the towns affected. Town and map numbers start at 1,
 * so list lookups subtract 1.
 */
#include "app/IListExtensions.h"
#include "app/PathLink.h"
#include "app/Saturate.h"
#include "data/DBModel.h"
#include "data/master/DBMTownLv.h"
#include "rules/player/IndustryModel.h"
#include "rules/world/WorldModel.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// What a route may cost beyond a town's range: less than a step, but thousands of steps along roads.
constexpr float RangeCostExtend = 0.9f;
constexpr float RoadCostRate = 0.0001f;
constexpr float Impassable = -1;

DBMTownLvCache& TownLevels() {
    return DBModel::Instance().dbMTownLvCache();
}

} // namespace

// An id of 0 or less means no town and gives nullopt, but a positive id without a town is an error
// and throws.
std::optional<DBTTown> WorldModel::GetTown(int townId) const {
    if (!m_DBTWorld || townId <= 0)
        return std::nullopt;
    if (!IListExtensions::IsDefinedAt(m_DBTWorld->towns, townId - 1))
        throw std::runtime_error("town not found:" + std::to_string(townId));
    return m_DBTWorld->towns[townId - 1];
}

// Climbs while the points reach the current level's next_pt and a higher level exists. With
// next_pt 100 at level 1 and 300 at level 2, 150 points give level 2. A next_pt of 0 ends the
// climb.
int WorldModel::GetTownLevel(int nowPt) {
    int lv = 1;
    while (GetNextTownPoint(lv) > 0 && nowPt >= GetNextTownPoint(lv) && TownLevels().HasRecord(lv + 1))
        ++lv;
    return lv;
}

int WorldModel::GetNextTownPoint(int lv) {
    const auto row = TownLevels().Find(lv);
    return row ? row->next_pt : 0;
}

DBTTown WorldModel::RecalcTownLvPoint(DBTTown town, const std::vector<DBTBuild>& buildings,
                                      const std::vector<DBTMap>& maps) {
    // Repeats until the points gathered within a level's range give that same level. The cap on
    // tries ends the loop if the level keeps switching, for instance when a wider range brings in
    // buildings that cost points.
    for (int tries = 0; tries < TownLevels().RecordCount(); ++tries) {
        town.lv = GetTownLevel(town.pt);
        town.pt = 0;
        for (const DBTBuild& building : buildings) {
            const auto master = IndustryModel::Instance().GetMasterMapBuild(building.build_id);
            // The index check comes before ReachesMap, which throws for a map number outside the
            // path list.
            if (master && IListExtensions::IsDefinedAt(maps, building.no - 1) && ReachesMap(town, building.no))
                town.pt = SaturateAdd(town.pt, master->build_pt);
        }
        if (GetTownLevel(town.pt) == town.lv)
            break;
    }
    return town;
}

void WorldModel::RecalcTotalTownLv() {
    if (m_DBTWorld)
        m_DBTWorld->total_town_lv = m_DBTWorld->GetTotalTownLv();
}

bool WorldModel::InRangeTownToBuilding(int townMapNo, int mapNo, int range) {
    if (!m_DBTWorld)
        return false;
    const auto pointOf = [&](int no) {
        if (no < 1 || no > std::ssize(currentPath()))
            throw std::runtime_error("map not found:" + std::to_string(no));
        return currentPath()[no - 1].get();
    };
    const auto maxCost = static_cast<float>(range);
    const float extendCost = maxCost + RangeCostExtend;
    const auto stepCost = [&](const PathPoint& from, const PathLink& link, float, const PathPoint& to,
                              float routeCost) {
        float cost = link.Cost;
        // A road makes a step nearly free, but just for steps that would pass the range. With
        // range 2 and links of cost 1, a third step costs 0.0001 by road, for a total of 2.0001,
        // within the limit of 2.9; without a road it would make 3 and is refused.
        if (maxCost < cost + routeCost && ExistRoad(from.IndexNo + 1, to.IndexNo + 1))
            cost *= RoadCostRate;
        return extendCost < cost + routeCost ? Impassable : cost;
    };
    float totalCost = 0;
    const auto depth = static_cast<int>(currentPath().size());
    return !m_PathFinder.FindPath(pointOf(townMapNo), pointOf(mapNo), depth, stepCost, totalCost).empty() &&
           totalCost <= extendCost;
}

bool WorldModel::InRangeTownToBuilding(const DBTTown& town, const DBTMap& map, int range) {
    return InRangeTownToBuilding(town.no, map.no, range);
}

bool WorldModel::InRangeTown(const DBTMap& townMap, const DBTMap& map) {
    const auto town = GetTown(townMap.town_id);
    return town && ReachesMap(*town, map.no);
}

// A town at level 0, or at a level without a row, reaches nothing.
bool WorldModel::ReachesMap(const DBTTown& town, int mapNo) {
    const auto level = TownLevels().Find(town.lv);
    return town.lv > 0 && level && InRangeTownToBuilding(town.no, mapNo, level->range);
}

std::vector<TownLvInfo> WorldModel::AddTownPoints(int mapNo, int points, bool isGain) {
    std::vector<TownLvInfo> changes;
    for (DBTTown& town : m_DBTWorld->towns) {
        if (!ReachesMap(town, mapNo))
            continue;
        const DBTTown before = town;
        town.pt = isGain ? SaturateAdd(town.pt, points) : std::max(0, SaturateAdd(town.pt, -points));
        // A gain is checked against the current level's threshold, a loss against that of the
        // level below. If level 1 has next_pt 100, a level 2 town going from 120 to 90 points
        // leaves its level.
        const bool leavesLevel =
            isGain ? town.pt >= GetNextTownPoint(town.lv) : town.lv > 1 && town.pt < GetNextTownPoint(town.lv - 1);
        // Another level has another range, and so other buildings.
        if (leavesLevel)
            town = RecalcTownLvPoint(town, m_DBTWorld->buildings, m_DBTWorld->maps);
        changes.push_back({town, before.lv, before.pt});
    }
    return changes;
}

std::vector<TownLvInfo> WorldModel::RecalcTownRoad(const DBTRoad& road) {
    const DBTWorld& world = RequireWorld();
    std::vector<TownLvInfo> changes;
    for (const DBTTown before : world.towns) {
        const auto reaches = [&](int mapNo) { return GetMap(mapNo) && ReachesMap(before, mapNo); };
        // A road can matter to a town only if the town reaches one of its ends, so the others skip
        // the costly recount.
        if (!reaches(road.map1_no) && !reaches(road.map2_no))
            continue;
        const DBTTown town = RecalcTownLvPoint(before, world.buildings, world.maps);
        if (town.pt != before.pt)
            changes.push_back({town, before.lv, before.pt});
        m_DBTWorld->SetTown(town);
    }
    return changes;
}

/*
 * Lists what can be built and changes the buildings and roads of the working copy. A construction
 * checks its target, changes the world, settles the points of the towns in reach and ends in
 * StoreConstruction, which totals the town levels and stores the result. m_KVRoadId mirrors the
 * world's roads by their two ends and answers ExistRoad, so adding or removing a road must change
 * both. When the roads are replaced as a whole, SetupRoadStateKeyValue has to run again.
 */
#include "app/IListExtensions.h"
#include "app/Saturate.h"
#include "data/DBModel.h"
#include "data/master/DBMBuild.h"
#include "data/master/DBMBuildArea.h"
#include "rules/player/IndustryModel.h"
#include "rules/world/WorldModel.h"

#include <algorithm>

std::vector<MapBuildInfo> WorldModel::GetMapBuildInfoInArea(int areaType, bool ignoreBuilding, bool ignoreRoad) {
    std::vector<MapBuildInfo> infos;
    for (const DBMBuildArea& row : DBModel::Instance().dbMBuildAreaCache().FindByAreaType(areaType)) {
        const auto info = GetMapBuildInfo(row.build_id);
        // Roads obey ignoreRoad alone and all else obeys ignoreBuilding alone; rows without a
        // master are left out.
        if (info && !(info->m_build.IsRoad() ? ignoreRoad : ignoreBuilding))
            infos.push_back(*info);
    }
    return infos;
}

std::optional<MapBuildInfo> WorldModel::GetMapBuildInfo(int buildId) {
    const IndustryModel& industries = IndustryModel::Instance();
    const auto master = industries.GetMasterMapBuild(buildId);
    if (!master)
        return std::nullopt;
    return IndustryModel::SetupMapBuildInfo(*master, industries.GetIndustryKeyValue());
}

std::optional<MapBuildInfo> WorldModel::GetRoadBuildInfo() {
    return GetMapBuildInfo(DBMBuild::BuildId_Road);
}

std::optional<DBTMap> WorldModel::DoBuild(const DBTMap& targetMap, int buildId, std::vector<TownLvInfo>& upTowns) {
    upTowns.clear();
    if (!m_DBTWorld)
        return std::nullopt;
    // Only the number of the passed cell counts. The cell is read afresh, so an outdated copy held
    // by the caller cannot overwrite newer state.
    DBTMap map = RequireMap(targetMap.no);
    const auto master = IndustryModel::Instance().GetMasterMapBuild(buildId);
    if (!master)
        return std::nullopt;

    map.bulid_id = buildId;
    m_DBTWorld->SetMap(map);
    const DBTBuild building{.no = map.no, .build_id = buildId};
    m_DBTWorld->SetBuild(building);
    SetBuildPop(building);
    upTowns = AddTownPoints(map.no, master->build_pt, true);
    StoreConstruction(1);
    return map;
}

std::optional<DBTMap> WorldModel::DoScrap(const DBTMap& targetMap, std::vector<TownLvInfo>& downTowns) {
    downTowns.clear();
    if (!m_DBTWorld)
        return std::nullopt;
    DBTMap map = RequireMap(targetMap.no);
    // Looked up before the cell's building id is reset to 0, because the points to take back from
    // the towns are in this master.
    const auto master = IndustryModel::Instance().GetMasterMapBuild(map.bulid_id);
    if (!master)
        return std::nullopt;

    RemoveBuildPops(map.no);
    map.bulid_id = 0;
    m_DBTWorld->SetMap(map);
    m_DBTWorld->RemoveBuild(map.no);
    downTowns = AddTownPoints(map.no, master->build_pt, false);
    StoreConstruction(-1);
    return map;
}

void WorldModel::StoreConstruction(int buildingCountChange) {
    // The total comes first so that the stored world already contains it.
    RecalcTotalTownLv();
    StoreWorld();
    // Roads pass 0: they are not buildings and leave the record alone.
    if (buildingCountChange == 0)
        return;
    DBTWorldRecord record = GetPrepareWorldRecord(*m_DBTWorld);
    // Scrapping at a count of 0 leaves it at 0.
    record.building_count = std::max(SaturateAdd(record.building_count, buildingCountChange), 0);
    DBModel::Instance().dbTWorldRecordCache().Upsert(record);
}

bool WorldModel::ExistRoad(int mapNo1, int mapNo2) const {
    return m_KVRoadId.contains({mapNo1, mapNo2});
}

bool WorldModel::CanRoadBuild(const DBTMap& map) const {
    // Cells count from 1 and path points from 0, so cell 5 is point 4; the last check keeps the
    // index within the graph.
    if (map.IsLocked() || map.IsBoss() || !m_DBTWorld || !IListExtensions::IsDefinedAt(currentPath(), map.no - 1))
        return false;
    // One open neighbour that is not joined yet is enough. A boss on the neighbour does not
    // matter, unlike one on the cell itself.
    return std::ranges::any_of(currentPath()[map.no - 1]->GetNeighborPathPoint(), [&](const PathPoint* point) {
        const auto neighbour = GetMap(point->IndexNo + 1);
        return neighbour && neighbour->IsExist() && neighbour->IsUnlocked() && !ExistRoad(map.no, neighbour->no);
    });
}

void WorldModel::SetupRoadStateKeyValue() {
    m_KVRoadId.clear();
    if (!m_DBTWorld)
        return;
    for (const DBTRoad& road : m_DBTWorld->roads)
        SetRoadReference(road);
}

void WorldModel::SetRoadReference(const DBTRoad& road) {
    m_KVRoadId[{road.map1_no, road.map2_no}] = road.id;
}

std::optional<DBTRoad> WorldModel::AddRoad(int fromMapNo, int toMapNo) {
    if (!m_DBTWorld || ExistRoad(fromMapNo, toMapNo))
        return std::nullopt;
    // RequireMap throws for an unknown cell before anything has changed. The row takes its ends
    // from the key, so an index rebuilt from the rows gets the same keys.
    const KeyMapLink ends(RequireMap(fromMapNo).no, RequireMap(toMapNo).no);
    const DBTRoad road = m_DBTWorld->SetRoad({.map1_no = ends.map1_no, .map2_no = ends.map2_no});
    SetRoadReference(road);
    return road;
}

std::optional<DBTRoad> WorldModel::DoBuildRoad(int fromMapNo, int toMapNo, std::vector<TownLvInfo>& upTowns) {
    upTowns.clear();
    const auto road = AddRoad(fromMapNo, toMapNo);
    if (road) {
        // The road must be in place by now, since the reach of a town depends on it.
        upTowns = RecalcTownRoad(*road);
        StoreConstruction(0);
    }
    return road;
}

std::optional<DBTRoad> WorldModel::DoScrapRoad(int fromMapNo, int toMapNo, std::vector<TownLvInfo>& downTowns) {
    downTowns.clear();
    const auto entry = m_KVRoadId.find({fromMapNo, toMapNo});
    const auto road = m_DBTWorld && entry != m_KVRoadId.end() ? m_DBTWorld->GetRoad(entry->second) : std::nullopt;
    if (road) {
        // The entry is unusable after this, but the copy in road still tells RecalcTownRoad which
        // ends to settle once the road is gone.
        m_KVRoadId.erase(entry);
        m_DBTWorld->RemoveRoad(road->id);
        downTowns = RecalcTownRoad(*road);
        StoreConstruction(0);
    }
    return road;
}

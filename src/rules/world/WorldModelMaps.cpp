/*
 * Reads and changes the maps of the loaded world, joining them with master data for areas,
 * buildings, materials and dungeons. UnlockMap and OpenTreasureMap share one path: RequireMap
 * gives a copy, the copy is edited, and SetMap puts it back into m_DBTWorld. Drops are rolled
 * afresh on each call, while a dungeon follows from its tower level alone. The index of areas by
 * material is kept between calls and rebuilt when the world id changes.
 */
#include "app/Saturate.h"
#include "app/XORandom.h"
#include "data/DBModel.h"
#include "data/master/DBMDungeon.h"
#include "data/master/DBMMaterial.h"
#include "rules/Lookup.h"
#include "rules/player/IndustryModel.h"
#include "rules/player/MaterialModel.h"
#include "rules/world/WorldGenerator.h"
#include "rules/world/WorldModel.h"

#include <algorithm>

namespace {

constexpr int NightLvPercent = 50;
// Part of the recipe that ties a tower level to a dungeon: another count would give the same
// levels different dungeons.
constexpr int DungeonWarmUpDraws = 10;

int WeatherLvPercent(WeatherType weather) {
    switch (weather) {
    case WeatherType::Cloudy: return 10;
    case WeatherType::Rainy: return 20;
    case WeatherType::Red: return 100;
    default: return 0;
    }
}

} // namespace

std::optional<DBTMap> WorldModel::GetMap(int mapNo) const {
    return m_DBTWorld ? m_DBTWorld->GetMap(mapNo) : std::nullopt;
}

std::optional<MapAreaInfo> WorldModel::GetMapAreaInfo(int mapNo) const {
    const auto map = GetMap(mapNo);
    if (!map)
        return std::nullopt;
    return SetupMapAreaInfo(*map, GetBuildPopInfo(mapNo));
}

MapAreaInfo WorldModel::SetupMapAreaInfo(const DBTMap& map, std::optional<DropMaterialInfo> popMat) {
    const auto build = map.IsBuilded() ? IndustryModel::Instance().GetMasterMapBuild(map.bulid_id) : std::nullopt;
    return {map, GetMasterArea(map.area_id), build, std::move(popMat)};
}

std::optional<WorldFullInfo> WorldModel::GetWorldFullInfo() const {
    if (!m_DBTWorld)
        return std::nullopt;
    const auto [world, master] = GetWorldInfo();
    WorldFullInfo info{world, master, {}, WorldGenerator::CreateFromMaps(master, world.maps)};
    for (const DBTMap& map : world.maps)
        info.mapAreas.push_back(SetupMapAreaInfo(map, GetBuildPopInfo(map.no)));
    return info;
}

// Weather and night percentages are added, then applied to the world's range: a range of 10 on a
// rainy night gives 10 * (20 + 50) / 100 = 7. The division drops the fraction, so a range of 3 on
// a cloudy day gives 0.
int WorldModel::GetExtendEnemyLv() const {
    if (!m_DBTWorld || !m_DBMWorld)
        return 0;
    const auto weather = static_cast<WeatherType>(m_DBTWorld->weather);
    // Red weather alone is 100 percent, so a range of at least 1 yields an extra level even in a
    // world whose own range is 0.
    const int range =
        weather == WeatherType::Red ? std::max(m_DBMWorld->enemy_lv_range, 1) : m_DBMWorld->enemy_lv_range;
    const int percent = WeatherLvPercent(weather) + (WorldDay::IsNight(m_DBTWorld->RateInDay()) ? NightLvPercent : 0);
    return Saturate(int64_t{range} * percent / 100);
}

std::optional<DBTMap> WorldModel::UnlockMap(const DBTMap& targetMap) {
    if (!m_DBTWorld)
        return std::nullopt;
    DBTMap map = RequireMap(targetMap.no);
    map.state = static_cast<int>(DBTMap::MapState::Unlocked);
    if (map.IsEnemyHive())
        map.event_state = 1;
    m_DBTWorld->SetMap(map);
    // The total is taken after SetMap, so that it is worked out with the town's map already
    // unlocked.
    if (map.IsTownMap())
        RecalcTotalTownLv();
    StoreWorld();

    DBTWorldRecord record = GetPrepareWorldRecord(*m_DBTWorld);
    ++record.area_unlocks;
    if (map.IsEnemyHive())
        ++record.hive_unlocks;
    DBModel::Instance().dbTWorldRecordCache().Upsert(record);
    return map;
}

void WorldModel::SetLastMapNo(int mapNo) {
    if (m_DBTWorld)
        m_DBTWorld->last_map_no = mapNo;
}

std::optional<DBTMap> WorldModel::OpenTreasureMap(const DBTMap& targetMap) {
    if (!m_DBTWorld)
        return std::nullopt;
    // The stored map decides whether there is treasure to open, not the caller's copy, which may
    // be out of date.
    DBTMap map = RequireMap(targetMap.no);
    if (!map.IsNeedOpenTreasure())
        return std::nullopt;
    map.treasure_state = 1;
    m_DBTWorld->SetMap(map);
    return map;
}

int WorldModel::GetTreasureGold(const DBTMap& map) {
    return SaturateMul(map.enemy_lv, Require(GetMasterArea(map.area_id), "area not found:", map.area_id).treasure_gold);
}

// One roll per drop is compared with the rows in order, and the first row that reaches it wins.
// With rates 30 and 60 and an extendRate of 10, a roll of 35 takes the first row (40), 65 takes
// the second (70), and 80 takes neither.
std::vector<DropMaterialInfo> WorldModel::PickupAreaDrops(int areaId, int dropCount, int extendRate) {
    const std::vector<DBMAreaDrop> rows = GetMasterAreaDrops(areaId);
    std::vector<DropMaterialInfo> drops;
    std::optional<DBMMaterial> fallback;
    for (int i = 0; i < dropCount; ++i) {
        const int roll = XORandom::RandRange(0, 100);
        for (const DBMAreaDrop& row : rows) {
            const auto material = MaterialModel::Instance().GetMasterMaterial(row.material_id);
            if (!material)
                continue;
            if (SaturateAdd(row.drop_rate, extendRate) >= roll) {
                drops.push_back({*material, 1});
                break;
            }
            fallback = material;
        }
    }
    // If no roll hit, the last row with a known material is given, so a positive dropCount yields
    // something as long as such a row exists.
    if (drops.empty() && fallback)
        drops.push_back({*fallback, 1});
    return drops;
}

void WorldModel::SearchMaterialDropArea(int worldId) {
    m_DropAreaSearchWorldId = worldId;
    m_MaterialDropArea.clear();
    for (const DBMBiome& biome : GetMasterBiomes(worldId)) {
        if (const auto area = GetMasterArea(biome.area_id)) {
            for (const DBMAreaDrop& row : GetMasterAreaDrops(biome.area_id))
                m_MaterialDropArea[row.material_id].push_back(*area);
        }
    }
}

std::vector<DBMArea> WorldModel::GetMaterialDropArea(int materialId) {
    // The index covers one world at a time, so a different world id forces a rebuild before the
    // lookup.
    if (const int worldId = RequireWorld().world_id; worldId != m_DropAreaSearchWorldId)
        SearchMaterialDropArea(worldId);
    return FindValue(m_MaterialDropArea, materialId).value_or(std::vector<DBMArea>());
}

std::optional<DungeonInfo> WorldModel::GetDungeonInfo(int towerLv) {
    const DBMDungeonCache& dungeons = DBModel::Instance().dbMDungeonCache();
    if (towerLv <= 0 || dungeons.RecordCount() == 0)
        return std::nullopt;
    // Seeding with the level makes the choice repeatable: the same level gives the same dungeon
    // while the table stays the same.
    XORandom rand(towerLv);
    for (int i = 0; i < DungeonWarmUpDraws; ++i)
        rand.NextInt();
    const DBMDungeon& dungeon = dungeons.Records()[rand.Range(0, dungeons.RecordCount())];
    const auto area = GetMasterArea(dungeon.area_id);
    if (!area)
        return std::nullopt;
    return DungeonInfo{towerLv, dungeon, *area};
}

/*
 * Keeps the current world with its master and path graph, and creates, loads and stores worlds.
 * SetCurrentWorld is the way in for new and reloaded worlds alike and rebuilds the derived data
 * when the world is a different one. MakeWorld generates, selects and stores in one go, while
 * GenerateWorldForThreading only reads masters and leaves the current world alone.
 */
#include "rules/world/WorldModel.h"

#include "app/XORandom.h"
#include "data/DBModel.h"
#include "rules/Lookup.h"
#include "rules/world/WorldGenerator.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

void WorldModel::SetCurrentWorld(std::optional<DBTWorld> world) {
    // Has to be compared before the move below replaces the old world. Requiring a master as well
    // means that a world whose master was not found is set up again next time.
    const bool isSameWorld = m_DBMWorld && m_DBTWorld && world && m_DBTWorld->world_uid == world->world_uid;
    m_DBTWorld = std::move(world);
    if (m_DBTWorld && !isSameWorld)
        SetupCurrentInfo();
}

void WorldModel::SetupCurrentInfo() {
    m_DBMWorld = m_DBTWorld ? GetMasterWorld(m_DBTWorld->world_id) : std::nullopt;
    if (!m_DBMWorld)
        return;
    m_PathFinder.Prepare(WorldGenerator::CreateFromMaps(*m_DBMWorld, m_DBTWorld->maps));
    SetupBuildPops();
}

std::optional<DBTWorld> WorldModel::GetLatestWorld() const {
    // The records are copied into a local vector, so InitBuff works on the copy and the winner can
    // be moved out.
    std::vector<DBTWorld> worlds = DBModel::Instance().dbTWorldCache().Records();
    const auto latest = std::ranges::max_element(worlds, {}, &DBTWorld::world_uid);
    if (latest == worlds.end())
        return std::nullopt;
    latest->InitBuff();
    return std::move(*latest);
}

WorldInfo WorldModel::GetWorldInfo() const {
    const DBTWorld& world = RequireWorld();
    // Two different failures throw here: no current world, or a world whose master is missing.
    return {world, Require(m_DBMWorld, "world not found:", world.world_id)};
}

const DBTWorld& WorldModel::RequireWorld() const {
    if (!m_DBTWorld)
        throw std::runtime_error("no current world");
    return *m_DBTWorld;
}

DBTMap WorldModel::RequireMap(int mapNo) const {
    return Require(GetMap(mapNo), "map not found:", mapNo);
}

void WorldModel::StoreWorld() {
    DBModel::Instance().dbTWorldCache().Upsert(RequireWorld());
}

void WorldModel::UpsertCurrentWorld() {
    // Having no world is allowed here and nothing is saved, whereas StoreWorld throws in that
    // case.
    if (!m_DBTWorld)
        return;
    StoreWorld();
    DBModel::Instance().dbTWorldRecordCache().Upsert(GetPrepareWorldRecord(*m_DBTWorld));
}

void WorldModel::ClearWorld() {
    DBModel::Instance().dbTWorldCache().Drop();
    SetCurrentWorld(std::nullopt);
}

void WorldModel::ReloadWorld() {
    // If the stored world has the uid already loaded, the path graph is kept and its contents are
    // still replaced by the stored ones.
    SetCurrentWorld(GetLatestWorld());
    SetupRoadStateKeyValue();
}

std::optional<DBMWorld> WorldModel::GetMasterWorld(int worldId) {
    return DBModel::Instance().dbMWorldCache().Find(worldId);
}

std::vector<DBMWorld> WorldModel::GetMasterWorlds() {
    return DBModel::Instance().dbMWorldCache().Records();
}

std::optional<DBMArea> WorldModel::GetMasterArea(int areaId) {
    return DBModel::Instance().dbMAreaCache().Find(areaId);
}

std::vector<DBMAreaDrop> WorldModel::GetMasterAreaDrops(int areaId) {
    return DBModel::Instance().dbMAreaDropCache().FindByAreaId(areaId);
}

std::vector<DBMBiome> WorldModel::GetMasterBiomes(int worldId) {
    return DBModel::Instance().dbMBiomeCache().FineByWorldId(worldId);
}

std::vector<DBMArea> WorldModel::GetMasterAreaWithDescHeight(int worldId) {
    std::vector<DBMArea> areas;
    for (const DBMBiome& biome : GetMasterBiomes(worldId)) {
        if (const auto area = GetMasterArea(biome.area_id))
            areas.push_back(*area);
    }
    // WorldGenerator takes the first area that a cell rises above, so it needs the highest first.
    // The stable sort keeps areas of equal height in biome order, which decides between them.
    std::ranges::stable_sort(areas, std::greater(), &DBMArea::height);
    return areas;
}

DBTWorld WorldModel::NewWorld(int worldId) {
    // Only the seed is random; passing the same id and seed to MakeWorld gives the same cells
    // again while the masters are unchanged.
    return MakeWorld(worldId, XORandom::RandRange(0, std::numeric_limits<int>::max()));
}

DBTWorld WorldModel::MakeWorld(int worldId, int seed) {
    const DBTWorld world = GenerateWorld(worldId, seed);
    // Must precede UpsertCurrentWorld, which stores the current world and not this local one.
    SetCurrentWorld(world);
    SetupWorldRecord(world);
    UpsertCurrentWorld();
    SetupRoadStateKeyValue();
    return world;
}

DBTWorld WorldModel::GenerateWorld(int worldId, int seed) {
    DBTWorld world = GenerateWorldForThreading(worldId, seed);
    // The key is only assigned here; storing the world is left to the caller.
    world.world_uid = DBModel::Instance().dbTWorldCache().NextKey();
    world.people = CalculateWorldPeoples(world);
    return world;
}

DBTWorld WorldModel::GenerateWorldForThreading(int worldId, int seed) {
    const DBMWorld master = Require(GetMasterWorld(worldId), "world not found:", worldId);
    return WorldGenerator(master, GetMasterAreaWithDescHeight(worldId), seed).Generate();
}

WorldThumbnail WorldModel::CreateThumbnail(const DBTWorld& world) {
    WorldThumbnail picture;
    // A cell is a square of 2 by 2 pixels, and the width leaves MapOuter pixels free on either
    // side.
    picture.size = 2 * (world.size + WorldThumbnail::MapOuter);
    picture.pixels.assign(static_cast<size_t>(picture.size) * picture.size, WorldThumbnail::ColorOuter);
    for (const DBTMap& map : world.maps) {
        if (!map.IsExist())
            continue;
        const auto& color = map.no == world.start_map_no ? WorldThumbnail::ColorTown : WorldThumbnail::ColorGround;
        // Odd rows move right by one pixel, half a cell, to show the hexagonal layout. Cell (3, 1)
        // starts at 2 * 3 + 1 = 7 plus MapOuter and covers the pixel rows 3 and 4.
        const int left = 2 * map.matrix.x + map.matrix.y % 2 + WorldThumbnail::MapOuter;
        const int top = 2 * map.matrix.y + 1;
        for (const int y : {top, top + 1}) {
            for (const int x : {left, left + 1})
                picture.pixels.at(y * picture.size + x) = color;
        }
    }
    return picture;
}

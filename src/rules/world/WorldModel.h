#pragma once

#include "app/PathFinderAStar.h"
#include "app/PathPoint.h"
#include "app/SingletonBase.h"
#include "data/master/DBMArea.h"
#include "data/master/DBMAreaDrop.h"
#include "data/master/DBMBiome.h"
#include "data/master/DBMWorld.h"
#include "data/player/DBTBoss.h"
#include "data/player/DBTBuild.h"
#include "data/player/DBTMap.h"
#include "data/player/DBTRoad.h"
#include "data/player/DBTTitle.h"
#include "data/player/DBTTown.h"
#include "data/player/DBTWorld.h"
#include "data/player/DBTWorldRecord.h"
#include "data/player/DBTWorldScore.h"
#include "data/player/KeyMapLink.h"
#include "rules/world/DropMaterialInfo.h"
#include "rules/world/DungeonInfo.h"
#include "rules/world/MapAreaInfo.h"
#include "rules/world/MapBuildInfo.h"
#include "rules/world/PassDayWorldInfo.h"
#include "rules/world/TownLvInfo.h"
#include "rules/world/WeatherType.h"
#include "rules/world/WorldFullInfo.h"
#include "rules/world/WorldInfo.h"
#include "rules/world/WorldRecordInfo.h"
#include "rules/world/WorldSlotInfo.h"
#include "rules/world/WorldThumbnail.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// The rules of worlds. It changes one working copy of the current world in place and hands out snapshots; the copy
/// reaches the world table only where an operation says that it stores it, and nothing here writes files.
///
/// Without a current world, operations do nothing and give nothing unless they say that they throw. Those that change a
/// cell throw for a cell number the world does not have.
class WorldModel : public SingletonBase<WorldModel> {
public:
    static constexpr int StartupWorldId = 1;
    static constexpr int DungeonUnlockWorldId = 9;
    static constexpr int LimitRoadBuilding = 3;
    static constexpr int LimitRecord = 200;
    static constexpr int UnitPercentNumber = 100;
    /// World seconds that these actions take.
    static constexpr float SkipTimeObtainPop = 10;
    static constexpr float SkipTimeFailBoss = 60;
    static constexpr float SkipTimeExplore = 20;

    // The current world

    /// The working copy itself: copy it to keep it across other calls.
    const std::optional<DBTWorld>& currentWorld() const { return m_DBTWorld; }
    /// The master, the graph and the pop queue are set up anew only when it is another world than before.
    void SetCurrentWorld(std::optional<DBTWorld> world);
    const std::optional<DBMWorld>& currentWorldMaster() const { return m_DBMWorld; }
    const PathGraph& currentPath() const { return m_PathFinder.pathList(); }
    PathFinderAStar& pathFinder() { return m_PathFinder; }
    void SetupCurrentInfo();
    std::optional<DBTWorld> GetLatestWorld() const;
    /// Throws without a world.
    WorldInfo GetWorldInfo() const;
    /// Stores the working copy and its record. It precedes every save.
    void UpsertCurrentWorld();
    void ClearWorld();
    /// Takes up the world that a slot has loaded into the table.
    void ReloadWorld();

    // Masters

    static std::optional<DBMWorld> GetMasterWorld(int worldId);
    static std::vector<DBMWorld> GetMasterWorlds();
    static std::optional<DBMArea> GetMasterArea(int areaId);
    static std::vector<DBMAreaDrop> GetMasterAreaDrops(int areaId);
    static std::vector<DBMBiome> GetMasterBiomes(int worldId);
    static std::vector<DBMArea> GetMasterAreaWithDescHeight(int worldId);

    // Generation. Each throws, changing nothing, for a master that is missing or yields no world.

    /// Generates a world, from a random seed or a given one, makes it current and stores it.
    DBTWorld NewWorld(int worldId);
    DBTWorld MakeWorld(int worldId, int seed);
    /// A world with its own key and population, not stored.
    DBTWorld GenerateWorld(int worldId, int seed);
    /// The same cells and towns without a key or a population. Any thread may call it once the masters are loaded.
    static DBTWorld GenerateWorldForThreading(int worldId, int seed);
    static WorldThumbnail CreateThumbnail(const DBTWorld& world);

    // Clock, weather and population

    /// True when a world day has passed.
    bool PassTime(float deltaTime);
    /// Advances the clock, but no closer to the next day than `limitTime` seconds (at least one).
    void SkipTime(float skipTime, float limitTime);
    void SetWeather(WeatherType weatherType);
    int CalculateWorldPeoples(const DBTWorld& world) const;
    static int CalcCivRate(int64_t civPtPeoples, int64_t peoples);
    /// Both work on the current world, whatever population or world is passed.
    int GetIncomeGold(int people) const;
    std::vector<DropMaterialInfo> GetIncomeMaterials(const DBTWorld& world, int userLv, int dropPercent) const;
    /// Rolls the day's income without granting it.
    PassDayWorldInfo GetPassDayWorldSummary() const;

    // Cells

    std::optional<DBTMap> GetMap(int mapNo) const;
    std::optional<MapAreaInfo> GetMapAreaInfo(int mapNo) const;
    static MapAreaInfo SetupMapAreaInfo(const DBTMap& map, std::optional<DropMaterialInfo> popMat);
    std::optional<WorldFullInfo> GetWorldFullInfo() const;
    /// The levels that weather and night add to every enemy now.
    int GetExtendEnemyLv() const;
    /// For a locked cell. Stores the world and counts the cell in its record.
    std::optional<DBTMap> UnlockMap(const DBTMap& targetMap);
    void SetLastMapNo(int mapNo);
    std::optional<DBTMap> OpenTreasureMap(const DBTMap& targetMap);
    /// Throws when the cell's area has no master.
    static int GetTreasureGold(const DBTMap& map);
    /// One roll for each of `dropCount`; when all miss, one unit of the commonest material.
    static std::vector<DropMaterialInfo> PickupAreaDrops(int areaId, int dropCount, int extendRate);
    /// The areas of the current world that drop a material. Throws without a world.
    std::vector<DBMArea> GetMaterialDropArea(int materialId);
    void SearchMaterialDropArea(int worldId);
    /// A floor always has the same dungeon.
    static std::optional<DungeonInfo> GetDungeonInfo(int towerLv);

    // Towns

    /// None for an id of 0 or less; throws for one beyond the world's towns.
    std::optional<DBTTown> GetTown(int townId) const;
    static int GetTownLevel(int nowPt);
    static int GetNextTownPoint(int lv);
    /// Settles a town's level, which sets its range, against the points of the buildings in that range.
    DBTTown RecalcTownLvPoint(DBTTown town, const std::vector<DBTBuild>& buildings, const std::vector<DBTMap>& maps);
    void RecalcTotalTownLv();
    /// A town reaches `range` steps over existing cells, and from there on only along roads. Throws for a cell number
    /// the world does not have.
    bool InRangeTownToBuilding(int townMapNo, int mapNo, int range);
    bool InRangeTownToBuilding(const DBTTown& town, const DBTMap& map, int range);
    bool InRangeTown(const DBTMap& townMap, const DBTMap& map);

    // Buildings and roads. The `Do` operations store the world and list the towns they touched; the caller pays.

    static std::vector<MapBuildInfo> GetMapBuildInfoInArea(int areaType, bool ignoreBuilding, bool ignoreRoad);
    static std::optional<MapBuildInfo> GetMapBuildInfo(int buildId);
    static std::optional<MapBuildInfo> GetRoadBuildInfo();
    std::optional<DBTMap> DoBuild(const DBTMap& targetMap, int buildId, std::vector<TownLvInfo>& upTowns);
    std::optional<DBTMap> DoScrap(const DBTMap& targetMap, std::vector<TownLvInfo>& downTowns);
    bool ExistRoad(int mapNo1, int mapNo2) const;
    bool CanRoadBuild(const DBTMap& map) const;
    /// None, changing nothing, when the cells are joined already.
    std::optional<DBTRoad> AddRoad(int fromMapNo, int toMapNo);
    std::optional<DBTRoad> DoBuildRoad(int fromMapNo, int toMapNo, std::vector<TownLvInfo>& upTowns);
    std::optional<DBTRoad> DoScrapRoad(int fromMapNo, int toMapNo, std::vector<TownLvInfo>& downTowns);
    /// Settles the towns that reach either end of a road and lists those whose points changed. Throws without a world.
    std::vector<TownLvInfo> RecalcTownRoad(const DBTRoad& road);

    // Building pops. Each building offers one unit a day: queued, popped, collected, and queued again the next day.

    std::optional<DropMaterialInfo> PickupBuildDrop(const DBTBuild& building, int userLv, int maxLv) const;
    /// Rolls an amount of the material that the building has already popped.
    std::optional<DropMaterialInfo> GetBuildDropSamePop(const DBTBuild& building, int userLv, int maxLv) const;
    /// Starts a new day: pops that were not collected are gone.
    void RefreshBuildPops();
    /// Makes a random queued building pop, and schedules the next.
    std::optional<DBTBuild> PickupBuildPop();
    /// The caller adds the material to the stock.
    std::optional<DropMaterialInfo> ObtainBuildPop(int mapNo);
    std::optional<DropMaterialInfo> GetBuildPopInfo(int mapNo) const;
    static std::optional<DropMaterialInfo> GetBuildPopInfo(const DBTBuild& building);

    // Bosses

    /// The day change's turnover: all bosses leave, and on a red-sky day new ones come. Gives the cells that changed.
    std::vector<DBTMap> SpawnBossMaps();
    /// Chooses bosses without placing them. Throws without a world.
    std::vector<DBTBoss> PickupBossEnemy(int pickupCount) const;
    std::optional<DBTMap> SetBossInMap(int mapNo, int enemyId);
    std::optional<DBTMap> LeaveBossFromMap(int mapNo);
    std::optional<DBTBoss> GetBoss(int mapNo) const;
    /// Records a fight; a boss left without life leaves the map.
    std::optional<DBTBoss> UpdateBossLife(int mapNo, int life);
    /// Also stores the world. Throws without one.
    std::optional<DBTBoss> BeatBoss(int mapNo);

    // Liberation and unlocked worlds

    /// Every hive of the current world is taken.
    bool IsFinished() const;
    /// Counts a liberation of the current world's master. True for its first.
    bool LiberateWorld();
    DBTWorldScore GetPreparedWorldScore(int worldId) const;
    bool IsExistClearedWorld() const;
    /// The liberations of each world that has any.
    std::map<int, int> GetClearedWorldCountKeyValue() const;
    static std::vector<DBMWorld> GetUnlockWorldByLiberate(int worldId);
    /// The masters that the liberations so far and these titles unlock, in reverse table order.
    std::vector<DBMWorld> GetUnlockedWorlds(const std::map<int, DBTTitle>& titles) const;
    /// Recomputes the index that the operations below read.
    std::vector<DBMWorld> SetupUnlockedWorld();
    std::vector<DBMWorld> GetUnlockedWorlds() const;
    int CountUnlockedWorlds() const { return static_cast<int>(m_UnlockedWorldKeyValue.size()); }
    bool IsUnlockedWorld(int worldId) const { return m_UnlockedWorldKeyValue.contains(worldId); }
    bool IsUnlockedDungeon() const { return IsUnlockedWorld(DungeonUnlockWorldId); }
    static bool IsDungeonUnlockWorld(int worldId) { return worldId == DungeonUnlockWorldId; }
    std::string GetUnlockedWorldName(int worldId) const;

    // Records and save slots

    /// The world's record, brought up to date but not stored.
    DBTWorldRecord GetPrepareWorldRecord(const DBTWorld& world) const;
    void SetupWorldRecord(const DBTWorld& world);
    /// The worlds in slots, then the others, newest first, up to `limit` in all (0 for no limit).
    std::vector<WorldRecordInfo> GetWorldRecords(int limit) const;
    int CountWorldRecords(int limit) const;
    std::vector<WorldSlotInfo> GetWorldSlotInfos() const;
    /// 0 when no slot holds the current world.
    int GetCurrentWorldSaveSlot() const;
    int CountWorldSlot() const;
    void UpsertWorldSlot(int slotNo);
    void RemoveWorldSlot(int slotNo);

    // Counters for titles. Each stores the world.

    void AddMaterialCount(int count);
    void AddInvestCount(int count);
    void SetDailyQuestAchieved(bool isAchieved);
    void SetWeeklyQuestAchieved(bool isAchieved);

private:
    void OnInit() override { ReloadWorld(); }

    /// These throw when there is no such thing.
    const DBTWorld& RequireWorld() const;
    DBTMap RequireMap(int mapNo) const;

    /// Stores the working copy without touching its record.
    void StoreWorld();
    void StoreConstruction(int buildingCountChange);
    bool ReachesMap(const DBTTown& town, int mapNo);
    std::vector<TownLvInfo> AddTownPoints(int mapNo, int points, bool isGain);

    void SetupRoadStateKeyValue();
    void SetRoadReference(const DBTRoad& road);

    void SetupBuildPops();
    void SetBuildPop(const DBTBuild& building);
    void RemoveBuildPops(int mapNo);
    void ScheduleBuildPop();
    void SetNextPopTime();

    std::optional<DBTWorld> m_DBTWorld;
    std::optional<DBMWorld> m_DBMWorld;
    PathFinderAStar m_PathFinder;
    std::map<KeyMapLink, int> m_KVRoadId;
    /// The buildings that have not popped today.
    std::vector<DBTBuild> m_BuildPopBuff;
    /// The part of a world second not yet on the clock.
    float m_PassTime = 0;
    std::map<int, DBMWorld> m_UnlockedWorldKeyValue;
    std::map<int, std::vector<DBMArea>> m_MaterialDropArea;
    int m_DropAreaSearchWorldId = 0;
};

#pragma once

#include "app/OptionalList.h"
#include "data/player/DBTBoss.h"
#include "data/player/DBTBuild.h"
#include "data/player/DBTMap.h"
#include "data/player/DBTRoad.h"
#include "data/player/DBTTown.h"
#include "data/table/AutoKeyTable.h"

/// One generated world. A plain value: a copy shares nothing, and an element that is read out of it changes the
/// world only when it is stored back.
struct DBTWorld {
    static constexpr int DayInRealSecond = 180;
    static constexpr int RedSkyDay = 7;

    int world_uid = 0;
    int world_id = 0;
    int seed = 0;
    /// Columns (and rows) of the hex grid.
    int size = 0;
    /// Seconds of world time since the world was made.
    int64_t pass_time = 0;
    int weather = 0;
    /// Element i is cell i + 1.
    OptionalList<DBTMap> maps;
    /// Element i is town i + 1.
    OptionalList<DBTTown> towns;
    /// Sorted by `id`.
    OptionalList<DBTRoad> roads;
    /// These two are sorted by `no`.
    OptionalList<DBTBuild> buildings;
    OptionalList<DBTBoss> bosses;
    int people = 0;
    /// The last result of GetTotalTownLv.
    int total_town_lv = 0;
    int move_distance = 0;
    int obtain_material = 0;
    int count_invest = 0;
    int achieved_daily = 0;
    int achieved_weekly = 0;
    int start_map_no = 0;
    int last_map_no = 0;
    /// World time of the next building pop; 0 or less for none.
    int64_t next_pop_time = 0;

    RECORD_FIELDS(world_uid, world_id, seed, size, pass_time, weather, maps, towns, roads, buildings, bosses, people,
                  total_town_lv, move_distance, obtain_material, count_invest, achieved_daily, achieved_weekly,
                  start_map_no, last_map_no, next_pop_time)
    RECORD_KEY(int, world_uid)

    bool operator==(const DBTWorld&) const = default;

    DBTWorld DeepCopy() const { return *this; }
    /// Prepares a loaded or generated world: creates missing lists and merges towns that share the home town's cell.
    void InitBuff();
    /// Whether the grid is complete and numbered in order, and every town is where its id says.
    bool IsIntact() const;

    static int PassTimeToDays(int64_t passTime);
    /// "Day N" in the current language, N held to `limit` when that is positive.
    static std::string FormatPassDay(int64_t passTime, int limit);
    /// The index of the current day, from 0.
    int PassDays() const { return PassTimeToDays(pass_time); }
    int64_t NextDayTime() const { return (int64_t{PassDays()} + 1) * DayInRealSecond; }
    int64_t RestNextDayTime() const { return DayInRealSecond - pass_time % DayInRealSecond; }
    /// The share of the current day that has passed.
    float RateInDay() const;
    bool IsRedSkyDay() const { return PassDays() % RedSkyDay == RedSkyDay - 1; }
    bool IsBuildPopTime() const { return next_pop_time > 0 && pass_time >= next_pop_time; }
    bool IsSetBuildPopTime() const { return pass_time < next_pop_time; }

    std::optional<DBTMap> GetMap(int mapNo) const;
    /// Ignores a cell outside the grid.
    void SetMap(const DBTMap& map);
    /// Replaces the town of that id; throws if there is none.
    void SetTown(const DBTTown& town);
    /// The sum of the levels of the towns on unlocked cells.
    int GetTotalTownLv() const;
    /// The unlocked cells among the `countArea` that belong to the world.
    int CountUnlockedArea(int& countArea) const;
    /// The explored share in hundredths of a percent.
    int CalculateUnlockAreaPercent() const;
    static int UnlockPercent(int unlocked, int countArea);
    int CountBuilding() const { return static_cast<int>(buildings.size()); }

    std::optional<DBTRoad> GetRoad(int id) const;
    std::optional<DBTRoad> GetRoad(const DBTRoad& key) const { return GetRoad(key.id); }
    /// Stores a road and returns it as stored: an id of 0 or less takes the next one. A new road is marked on both
    /// its cells; replacing a road changes no cell.
    DBTRoad SetRoad(DBTRoad road);
    /// Removal by record, here and below, compares every field: a stale copy removes nothing.
    void RemoveRoad(DBTRoad road);
    void RemoveRoad(int id);

    std::optional<DBTBuild> GetBuild(int no) const;
    std::optional<DBTBuild> GetBuild(const DBTBuild& key) const { return GetBuild(key.no); }
    /// Adds or replaces the building of a cell; throws without a cell number.
    void SetBuild(DBTBuild building);
    void RemoveBuild(DBTBuild building);
    void RemoveBuild(int no);

    std::optional<DBTBoss> GetBoss(int no) const;
    std::optional<DBTBoss> GetBoss(const DBTBoss& key) const { return GetBoss(key.no); }
    /// Adds or replaces the boss of a cell; throws without a cell number.
    void SetBoss(DBTBoss boss);
    void RemoveBoss(DBTBoss boss);
    void RemoveBoss(int no);

    void WriteProperties(JsonWriter& out) const;
};

class DBTWorldCache : public AutoKeyTable<int, DBTWorld> {
public:
    DBTWorldCache() : AutoKeyTable("dbt_world") {}
};

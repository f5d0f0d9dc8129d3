/*
 * Drives the world rules on a strip of seven cells, small enough for its points, income and days
 * to be followed by hand. The fixture rewrites the maps and towns of a generated world and
 * installs it as the current one before each test. The tests then build, lay roads or pass time
 * through World(), and read the effect from the town, the world or the day's summary.
 */
#include "tests/rules/RulesFixture.h"

/// A world whose only land is the cells 1 to 7 in a line, unlocked, with the home town on the first.
class LineWorld : public RulesFixture {
protected:
    LineWorld() {
        DBTWorld world = World().GenerateWorld(1, 1);
        // Only the number and the matrix survive from the generated cell. Cells from 8 on get area
        // 0.
        for (DBTMap& map : world.maps)
            map = {.no = map.no, .state = 1, .area_id = map.no <= 7 ? 1 : 0, .enemy_lv = 1, .matrix = map.matrix};
        world.maps[0].town_id = 1;
        world.towns = {DBTTown(1, 1)};
        World().SetCurrentWorld(world);
    }

    void Build(int mapNo) { World().DoBuild({.no = mapNo}, Farm, changes); }
    static std::pair<int, int> LvAndPoints() { return {World().GetTown(1)->lv, World().GetTown(1)->pt}; }

    std::vector<TownLvInfo> changes;
};

TEST_F(LineWorld, RoadsExtendATownsRangeAndLevelsWidenIt) {
    for (const int mapNo : {2, 3, 4, 5})
        Build(mapNo);
    // Four farms stand, but only the one on cell 2 counts yet.
    EXPECT_EQ(LvAndPoints(), std::pair(1, 10));

    ASSERT_TRUE(World().DoBuildRoad(3, 2, changes));
    EXPECT_EQ(LvAndPoints(), std::pair(2, 20));
    EXPECT_EQ(changes.at(0).prevLv, 1);
    // The same road named from its other end is a duplicate.
    EXPECT_FALSE(World().DoBuildRoad(2, 3, changes));

    World().DoBuildRoad(3, 4, changes);
    World().DoBuildRoad(4, 5, changes);
    EXPECT_EQ(LvAndPoints(), std::pair(2, 40)) << "the last level holds, though its points are reached";

    // Without this road and the farm on 3, only the farm on 2 counts again: 40 points fall to 10,
    // and the level falls with them.
    World().DoScrapRoad(3, 4, changes);
    World().DoScrap({.no = 3}, changes);
    EXPECT_EQ(LvAndPoints(), std::pair(1, 10));
    EXPECT_EQ(Db().dbTWorldCache().Find(World().currentWorld()->world_uid), World().currentWorld());
}

TEST_F(LineWorld, RefusesNumbersItDoesNotHave) {
    EXPECT_THROW(Build(47), std::runtime_error);
    EXPECT_THROW(World().UnlockMap({.no = 0}), std::runtime_error);
    EXPECT_THROW(World().GetTown(2), std::runtime_error);
    EXPECT_THROW(World().InRangeTownToBuilding(1, 47, 1), std::runtime_error);
    EXPECT_FALSE(World().GetDungeonInfo(1));
    // With no world, beating a boss throws, while unlocking a cell merely answers false.
    World().ClearWorld();
    EXPECT_THROW(World().BeatBoss(1), std::runtime_error);
    EXPECT_FALSE(World().UnlockMap({.no = 1}));
}

TEST_F(LineWorld, SkippingNeverPassesADay) {
    EXPECT_FALSE(World().PassTime(170.5f));
    // 170.5 and 20 would make 190.5, but the skip stops at 179 and leaves the end of the day to
    // PassTime, whose answer reports it.
    World().SkipTime(20, 1);
    EXPECT_EQ(World().currentWorld()->pass_time, 179);
    World().SetWeather(WeatherType::Cloudy);
    EXPECT_EQ(World().GetExtendEnemyLv(), 6);
    EXPECT_TRUE(World().PassTime(0.5f));
    EXPECT_EQ(World().GetExtendEnemyLv(), 1);
    EXPECT_EQ(World().currentWorld()->people, 5 + 6 * 10);
}

TEST_F(LineWorld, ABuildingPopsOneUnitOfItsDailyYield) {
    Build(2);
    World().PassTime(14);
    ASSERT_TRUE(World().currentWorld()->IsBuildPopTime());
    ASSERT_TRUE(World().PickupBuildPop());
    EXPECT_FALSE(World().PickupBuildPop());
    EXPECT_EQ(World().ObtainBuildPop(2)->count, 1);
    EXPECT_FALSE(World().GetBuildPopInfo(2));
    // The day is worth 3: one was obtained, so 2 remain until the refresh restores the 3.
    EXPECT_EQ(World().GetPassDayWorldSummary().drops.at(0).count, 2);
    World().RefreshBuildPops();
    EXPECT_EQ(World().GetPassDayWorldSummary().drops.at(0).count, 3);
    EXPECT_TRUE(World().PickupBuildPop());
}

TEST_F(LineWorld, BossesHoldTheIncomeForTheRedDay) {
    World().PassTime(5 * DBTWorld::DayInRealSecond);
    EXPECT_TRUE(World().SpawnBossMaps().empty());
    World().PassTime(DBTWorld::DayInRealSecond);
    const int mapNo = World().SpawnBossMaps().at(0).no;
    EXPECT_EQ(World().GetPassDayWorldSummary().gold, 0);
    EXPECT_EQ(World().UpdateBossLife(mapNo, 25)->battle_count, 1);
    EXPECT_EQ(World().GetPassDayWorldSummary().percent, 75);
    World().PassTime(DBTWorld::DayInRealSecond);
    // The call still answers a map, now one without its boss, so a caller has to ask IsBoss().
    EXPECT_FALSE(World().SpawnBossMaps().at(0).IsBoss());
    EXPECT_FALSE(World().GetBoss(mapNo));
}

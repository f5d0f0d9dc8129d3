/*
 * Checks that world generation depends on its masters and seed alone, on the main thread or on a
 * worker. Some results are fixed numbers for the fixture's tables, so a change in the order of
 * random draws shows up here. Other tests cover masters that cannot be met and layouts that need
 * another attempt.
 */
#include "tests/rules/RulesFixture.h"

#include <algorithm>
#include <future>

using Generation = RulesFixture;

TEST_F(Generation, IsExactForASeed) {
    const DBTWorld world = World().MakeWorld(1, 12345);
    EXPECT_EQ(std::ranges::count_if(world.maps, &DBTMap::IsExist), 31);
    EXPECT_EQ(world.start_map_no, 28);
    EXPECT_EQ(world.towns.at(1).no, 23);
    std::vector<std::pair<int, int>> hives;
    for (const DBTMap& map : world.maps) {
        if (map.IsEnemyHive())
            hives.emplace_back(map.no, map.enemy_lv);
    }
    EXPECT_EQ(hives, (decltype(hives){{16, 5}, {20, 10}}));
    EXPECT_NEAR(world.maps[0].height, 0.206335f, 1e-6f);
    EXPECT_NEAR(world.maps[23].height, 0.540982f, 1e-6f);
    EXPECT_EQ(world.people, 5);

    const WorldThumbnail picture = WorldModel::CreateThumbnail(world);
    EXPECT_EQ(picture.size, 18);
    // Row 9, column 4 of a picture stored row by row, which is index 166.
    EXPECT_EQ(picture.pixels[9 * 18 + 4], WorldThumbnail::ColorTown);
}

TEST_F(Generation, OnAWorkerGivesTheSameCellsAndTakesNoKey) {
    auto job = std::async(std::launch::async, [] {
        DBTWorld world = WorldModel::GenerateWorldForThreading(2, 77);
        WorldModel::CreateThumbnail(world);
        return world;
    });
    const int key = Db().dbTWorldCache().NowKey();
    const DBTWorld made = World().MakeWorld(2, 77);
    // Only the cells are compared. get() also waits for the worker, so the key below is read after
    // it has ended.
    EXPECT_EQ(job.get().maps, made.maps);
    EXPECT_EQ(Db().dbTWorldCache().NowKey(), key + 1);
}

TEST_F(Generation, GivesUpOnImpossibleMastersAndStoresNothing) {
    const DBTWorld before = *World().currentWorld();
    // 99 start towns cannot fit into a range of 5, and world 404 has no row at all.
    FillTable("dbm_world", "world_id, area_range, start_towns\n 1, 5, 99");
    EXPECT_THROW(World().NewWorld(1), std::runtime_error);
    EXPECT_THROW(World().NewWorld(404), std::runtime_error);
    EXPECT_EQ(World().currentWorld(), before);
    // The last key given out is still that of the old world, so the failed attempts used none.
    EXPECT_EQ(Db().dbTWorldCache().NowKey(), before.world_uid);
}

TEST_F(Generation, RetriesWhenStartTownsLeaveNoRoomForAHive) {
    FillTable("dbm_world",
              "world_id, area_range, start_towns, enemy_lv_min, enemy_lv_max, enemy_hives\n 1, 5, 4, 1, 50, 1");
    // Whether the towns crowd out the hive depends on the seed, so a hundred seeds are tried.
    for (int seed = 0; seed < 100; ++seed)
        ASSERT_TRUE(std::ranges::any_of(World().GenerateWorld(1, seed).maps, &DBTMap::IsEnemyHive)) << seed;
}

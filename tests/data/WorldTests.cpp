/*
 * Builds small worlds in memory and compares what their methods do with values worked out by hand.
 * The road and town tests start from SampleWorld with 4 columns, while the building and calendar
 * tests begin with a bare DBTWorld. Tests share no world, but within one the calls build on each
 * other, since new ids and cell marks depend on what was set or removed before.
 */
#include "tests/support/SamplePlayer.h"

#include <gtest/gtest.h>

namespace {

//  1  2  3  4
//   5  6  7
//  8  9 10 11
//   12 13 14
constexpr int Cols = 4;

// Rows hold 4 and 3 cells in turn, so consecutive numbers need not touch: 4 ends the first row and
// 5 begins the second, which makes 4 to 5 Invalid.
TEST(DBTMap, LinksNeighboursButNotAcrossTheEdge) {
    const struct {
        int from, to, code;
    } cases[] = {{6, 6, DBTMap::Current}, {6, 3, DBTMap::RT},      {6, 2, DBTMap::LT},      {6, 5, DBTMap::L},
                 {6, 9, DBTMap::LB},      {6, 10, DBTMap::RB},     {6, 7, DBTMap::R},       {8, 5, DBTMap::RT},
                 {4, 7, DBTMap::LB},      {4, 5, DBTMap::Invalid}, {8, 4, DBTMap::Invalid}, {8, 7, DBTMap::Invalid},
                 {8, 11, DBTMap::Invalid}};
    for (const auto& [from, to, code] : cases)
        EXPECT_EQ(DBTMap::GetLinkTo(from, to, Cols), code) << from << " to " << to;
}

TEST(DBTWorld, RoadsMarkBothEndsAndReuseTheLastId) {
    DBTWorld world = SampleWorld(1, Cols);
    // Cells 1 and 14 do not touch, so this road gets an id but marks neither cell.
    EXPECT_EQ(world.SetRoad({0, 1, 14}).id, 1);
    EXPECT_FALSE(world.GetMap(1)->IsRoadBuilded());
    EXPECT_EQ(world.SetRoad({0, 6, 10}).id, 2);
    // Each end keeps one bit for the direction of the other: 10 lies RB of 6, and 6 lies LT of 10.
    EXPECT_EQ(world.GetMap(6)->road_bit, 1 << 4);
    EXPECT_EQ(world.GetMap(10)->road_bit, 1 << 1);

    world.SetRoad({1, 1, 2});
    EXPECT_FALSE(world.GetMap(1)->IsRoadBuilded()) << "replacing a road changes no cell";

    world.RemoveRoad(2);
    EXPECT_FALSE(world.GetMap(6)->IsRoadBuilded() || world.GetMap(10)->IsRoadBuilded() || world.GetRoad(2));
    EXPECT_EQ(world.SetRoad({0, 2, 3}).id, 2);
}

TEST(DBTWorld, BuildingsStaySortedAndAStaleCopyRemovesNothing) {
    DBTWorld world;
    for (const int no : {9, 2, 5})
        world.SetBuild({no, 101});
    const DBTBuild stale = *world.GetBuild(5);
    world.SetBuild({5, 101, 7, 3});
    // The stored building 5 now differs from the copy in its later values, so removing by value
    // finds no match.
    world.RemoveBuild(stale);
    world.RemoveBuild(9);
    EXPECT_EQ(world.buildings, (std::vector<DBTBuild>{{2, 101}, {5, 101, 7, 3}}));

    EXPECT_THROW(world.SetBuild({}), std::runtime_error);
    EXPECT_THROW(world.SetBoss({}), std::runtime_error);
    EXPECT_THROW(world.SetTown({1, 1}), std::runtime_error);
}

TEST(DBTWorld, InitBuffMergesTownsOnTheHomeCell) {
    DBTWorld world = SampleWorld(1, Cols);
    world.towns = {{1, 1}, {2, 1}, {3, 9}, {4, 1}};
    world.towns[0].lv = 2;
    world.towns[1].pt = 9;
    world.total_town_lv = 0;
    // Towns 1, 2 and 4 share cell 1 and become one, which takes over the pt of 9. The town on cell
    // 9 moves up and is renumbered from 3 to 2.
    world.InitBuff();

    ASSERT_EQ(world.towns.size(), 2u);
    EXPECT_EQ(world.towns[0].pt, 9);
    EXPECT_EQ(world.towns[1], DBTTown(2, 9));
    EXPECT_EQ(world.GetMap(9)->town_id, 2);
    EXPECT_EQ(world.total_town_lv, 2) << "the second town's cell is locked";
}

TEST(DBTWorld, EverySeventhDayHasARedSky) {
    // A day lasts 180, so the seventh runs from 6 * 180 = 1080 up to and including 1259.
    const struct {
        int64_t time, rest;
        bool isRed;
    } cases[] = {{0, 180, false}, {1079, 1, false}, {1080, 180, true}, {1259, 1, true}, {1260, 180, false}};
    for (const auto& [time, rest, isRed] : cases) {
        const DBTWorld world{.pass_time = time};
        EXPECT_EQ(world.RestNextDayTime(), rest) << time;
        EXPECT_EQ(world.NextDayTime(), time + rest) << time;
        EXPECT_EQ(world.IsRedSkyDay(), isRed) << time;
    }
}

} // namespace

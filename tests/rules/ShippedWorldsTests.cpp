/*
 * Generates every world of the master table with fifty seeds and demands an enemy hive and the
 * master's number of towns in each result.
 */
#include "data/DBModel.h"
#include "data/MasterTables.h"
#include "rules/world/WorldModel.h"

#include <gtest/gtest.h>

#include <algorithm>

// A world without a hive could never be liberated.
TEST(ShippedWorlds, HaveAHiveAndAllTheirTownsOnEverySeed) {
    DBModel::Instance().LoadMasters();
    const std::vector<DBMWorld>& masters = DBModel::Instance().Masters().world.Records();
    // An empty table would let the loops pass without checking anything.
    ASSERT_FALSE(masters.empty());
    for (const DBMWorld& master : masters) {
        for (int seed = 1; seed <= 50; ++seed) {
            SCOPED_TRACE(testing::Message() << "world " << master.world_id << ", seed " << seed);
            const DBTWorld world = WorldModel::GenerateWorldForThreading(master.world_id, seed);
            ASSERT_TRUE(std::ranges::any_of(world.maps, &DBTMap::IsEnemyHive));
            ASSERT_EQ(std::ssize(world.towns), master.start_towns);
        }
    }
}

/*
 * Predicts each roll of the drop and offer rules with a copy of the shared generator. A prediction
 * holds only while both generators have made the same number of draws in the same order, so the
 * tests also catch a rule that rolls too often, too seldom or when it should not. Most tests
 * repeat the comparison over many trials, some with a bonus that alternates between 0 and 10.
 */
#include "rules/progress/LootBoxModel.h"
#include "rules/world/EnemyModel.h"
#include "tests/rules/RulesFixture.h"

/// The rules that roll, checked against a second generator that makes the same draws as the shared one.
class Draws : public RulesFixture {
protected:
    static constexpr int Trials = 500;

    int NextRoll() { return m_Twin.Range(0, 100); }

private:
    // Copied after the base constructor has seeded the shared generator and started the player, so
    // both continue from the same point.
    XORandom m_Twin = XORandom::Shared();
};

TEST_F(Draws, AnEnemyRollsEachRowAnewRarestFirst) {
    FillTable("dbm_enemy_drop", "enemy_id, detail_no, drop_rate, material_id\n 7,1,50,1\n 7,2,5,3\n 8,1,100,404");
    for (int i = 0; i < Trials; ++i) {
        const int bonus = i % 2 * 10;
        // The second roll is made only when the first misses. With a bonus of 10, a first roll of
        // 15 gives the Sword; 16 misses, and a second roll up to 60 gives Wood.
        const int expected = NextRoll() <= 5 + bonus ? Sword : NextRoll() <= 50 + bonus ? Wood : 0;
        const auto drop = EnemyModel::Instance().PickupEnemyDrop(7, bonus);
        ASSERT_EQ(drop ? drop->m_material.material_id : 0, expected) << i;
    }
    EXPECT_FALSE(EnemyModel::Instance().PickupEnemyDrop(8, 0)) << "its material has no master";
}

TEST_F(Draws, AnAreaRollsOnceForEachDropAndNeverGivesNothing) {
    FillTable("dbm_area_drop", "area_id, detail_no, drop_rate, material_id\n 1,1,30,1\n 1,2,5,3\n 1,3,90,404");
    for (int i = 0; i < Trials; ++i) {
        const int bonus = i % 2 * 10;
        std::vector<int> expected, dropped;
        for (int drop = 0; drop < 3; ++drop) {
            // One roll serves all rows. With a bonus of 10, a roll of 14 counts as 4 and gives a
            // Sword, while 42 counts as 32 and gives nothing, because the row with rate 90 has no
            // material master.
            if (const int roll = NextRoll() - bonus; roll <= 30)
                expected.push_back(roll <= 5 ? Sword : Wood);
        }
        if (expected.empty())
            expected = {Wood};
        for (const DropMaterialInfo& drop : WorldModel::PickupAreaDrops(1, 3, bonus))
            dropped.insert(dropped.end(), drop.count, drop.m_material.material_id);
        ASSERT_EQ(dropped, expected) << i;
    }
    EXPECT_TRUE(WorldModel::PickupAreaDrops(2, 3, 0).empty());
}

TEST_F(Draws, ATowerFloorDependsOnItsNumberAlone) {
    EXPECT_FALSE(WorldModel::GetDungeonInfo(1)) << "there are no dungeons";
    FillTable("dbm_dungeon", "dungeon_id, area_id\n 3, 1\n 1, 2\n 2, 4");
    EXPECT_FALSE(WorldModel::GetDungeonInfo(0));

    std::vector<int> areas;
    for (int floor = 1; floor <= 10; ++floor)
        areas.push_back(WorldModel::GetDungeonInfo(floor)->area.area_id);
    EXPECT_EQ(areas, (std::vector{1, 4, 2, 1, 4, 2, 1, 4, 2, 1}));
    // The twin has not moved during this test, so equal rolls prove that the floors took nothing
    // from the shared generator.
    EXPECT_EQ(XORandom::RandRange(0, 100), NextRoll());
}

TEST_F(Draws, AGuardOffersToJoinByChanceOnceTheIntervalHasPassed) {
    FillTable("dbm_lootbox", "loot_box_id, use_drop\n 1, 0\n 2, 1");
    // Without weights the box itself draws nothing.
    FillTable("dbm_lootbox_detail", "loot_box_id, detail_no, character_id, rarity\n 1,1,1103,1\n 2,1,1201,3");
    LootBoxModel& model = LootBoxModel::Instance();
    model.UpsertAdTime(2);

    SetClock({2025, 1, 6, 14, 59, 59});
    // The twin stands still here. A roll made before the three hours since noon are over would put
    // the next loop out of step.
    for (int i = 0; i < Trials; ++i)
        ASSERT_FALSE(model.PickupDropChara());

    SetClock({2025, 1, 6, 15});
    for (int i = 0; i < Trials; ++i) {
        const auto offer = model.PickupDropChara();
        ASSERT_EQ(offer.has_value(), NextRoll() <= 20) << i;
        if (offer) {
            ASSERT_EQ(std::tuple(offer->m_character.character_id, offer->rarity, offer->loot_box_id),
                      std::tuple(1201, DBMCharacter::Rarity::Rare, 2));
        }
    }
}

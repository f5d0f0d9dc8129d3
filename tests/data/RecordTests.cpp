/*
 * Checks the arithmetic and small decisions that the records make themselves, with tables of
 * inputs and expected results. The cases concentrate on limits: levels out of range, zero
 * divisors, values near INT_MAX, and enum numbers without a name.
 */
#include "data/MasterTables.h"
#include "data/PlayerTables.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(LevelLine, TruncatesIsNotClampedAndSaturates) {
    // Level 1 gives min and level 99 gives max, with 98 steps between them: level 2 is 100 + 900 /
    // 98 = 109.18, cut to 109. Levels outside that range continue the line, so level 0 is 90.8,
    // cut to 90. That cuts the sum, not the step, which would give 91. Results beyond an int stop
    // at its limits.
    const struct {
        int min, max, lv, expected;
    } cases[] = {{100, 1000, 1, 100},   {100, 1000, 2, 109},        {100, 1000, 50, 550},
                 {100, 1000, 99, 1000}, {100, 1000, 0, 90},         {100, 1000, 100, 1009},
                 {100, 50, 50, 75},     {0, INT_MAX, 500, INT_MAX}, {INT_MAX, INT_MIN, INT_MAX, INT_MIN}};
    for (const auto& [min, max, lv, expected] : cases)
        EXPECT_EQ(LevelLine(min, max, lv), expected) << min << ".." << max << " at " << lv;
}

TEST(DBMBuildDrop, CountFollowsThePlayersLevel) {
    const DBMBuildDrop drop{.drop_min = 1, .drop_max = 5};
    // The level's share of the maximum is laid over the range: 1 + 4 * 3 / 10 = 2.2, cut to 2.
    // Levels are held between 0 and the maximum, so 20 counts as 10 and -1 as 0. A maximum of 0
    // must not be divided by: level 1 then gives drop_max, and level 0 gives 0, which is below
    // drop_min.
    const struct {
        int lv, maxLv, expected;
    } cases[] = {{3, 10, 2}, {20, 10, 5}, {-1, 10, 1}, {1, 0, 5}, {0, 0, 0}};
    for (const auto& [lv, maxLv, expected] : cases)
        EXPECT_EQ(drop.GetDrop(lv, maxLv), expected) << lv << " of " << maxLv;
}

TEST(Records, ArithmeticHoldsAtTheLimits) {
    EXPECT_EQ(DBMBuild{.cost = INT_MAX}.ScrapCost(), INT_MAX / 4);
    EXPECT_EQ(DBMCharacter::RarityToMaxLevel(DBMCharacter::Rarity::Legendary), 99);
    // Count is not a real rarity, yet it must still give a level and not read past a table.
    EXPECT_EQ(DBMCharacter::RarityToMaxLevel(DBMCharacter::Rarity::Count), 9);

    DBTLoginBonus bonus{.bonus_count = 7, .total = INT_MAX};
    bonus.Refresh();
    EXPECT_EQ(bonus.total, 0);
}

TEST(DBMMaterial, AnswersWhoMayWearItAndWhatItGives) {
    DBMMaterial material{.material_id = 40, .talent_type = 12, .value = 5, .equip_jobs = 0b110};
    // Each kind is one bit of equip_jobs, and 0b110 sets bits 1 and 2. The bit number wraps at 32,
    // so 33 tests bit 1 and passes, while -1 tests bit 31 and fails.
    for (const auto& [kind, expected] : {std::pair(1, true), {2, true}, {3, false}, {33, true}, {-1, false}})
        EXPECT_EQ(material.IsEquipable(static_cast<DBMCharacter::CharacterKind>(kind)), expected) << kind;

    EXPECT_EQ(material.ToTalentInfo()->info_key, "m_talent_12");
    EXPECT_TRUE(material.ToTalentInfo()->IsEquipTalent());
    // Both small numbers and gaps between valid talents, such as 13, have to give an empty result
    // and not a made-up key.
    for (const int notATalent : {0, 1, 13, 20, 61, -11}) {
        material.talent_type = notATalent;
        EXPECT_FALSE(material.ToTalentInfo()) << notATalent;
    }
}

TEST(RewardInfo, PaysTheFirstKindThatIsSet) {
    using Kind = RewardInfo::Kind;
    RewardInfo reward{1, 1, 1, 1, 1, 1, 1, 1};
    const struct {
        // A reference, so that setting the field to 0 in the loop changes the reward itself, even
        // though the array is const.
        int& field;
        Kind kind;
    } order[] = {{reward.vmoney, Kind::Vmoney},
                 {reward.item_id, Kind::Item},
                 {reward.character_id, Kind::Chara},
                 {reward.coin, Kind::Coin},
                 {reward.material_id, Kind::Material}};
    for (const auto& [field, kind] : order) {
        EXPECT_EQ(reward.kind(), kind);
        field = 0;
    }
    // Three of the eight values are still 1 here; they don't choose a kind by themselves.
    EXPECT_EQ(reward.kind(), Kind::None);
}

} // namespace

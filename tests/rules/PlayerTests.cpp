/*
 * Checks the rules for the player, guards, equipment, crafting and buffs at their limits: sums
 * that overflow, one unit too little, a full party or roster, a daily limit. Several tests export
 * the tables before and after a refusal and compare the strings, so a partial payment is noticed.
 * Guard buffs follow the engine's frame clock, while timed buffs follow the wall clock set by
 * SetClock.
 */
#include "data/DBStorage.h"
#include "engine/core/Time.h"
#include "rules/player/BuffTimeModel.h"
#include "rules/player/InventoryModel.h"
#include "rules/player/ItemModel.h"
#include "tests/rules/RulesFixture.h"

#include <climits>

using Player = RulesFixture;

TEST_F(Player, RisesOneLevelForEachAward) {
    const PlayerStatusPtr status = User().GetPlayerStatus();
    EXPECT_EQ(status->NomarizedGuildPoint(), 0);
    for (const int lv : {1, 2, 3}) {
        // INT_MAX exceeds every threshold and would overflow a plain int sum, yet one award raises
        // the level by just one.
        EXPECT_TRUE(User().AddGulidPoint(INT_MAX));
        EXPECT_EQ(status->user().lv, lv);
    }
    EXPECT_FALSE(User().AddGulidPoint(1));
    // The points rest at 30, the next_pt of level 2, because level 3 is the last row.
    EXPECT_EQ(status->GuildPointNow(), 30);
    EXPECT_EQ(status->LifeMax(), 150);
}

TEST_F(Player, LearnsATradeSkillOnceAndKeepsIt) {
    const PlayerStatusPtr status = User().GetPlayerStatus();
    Materials().AddMaterial(Compass, 1);
    EXPECT_EQ(User().RefreshEnchants().size(), 1u);
    Materials().ConsumeMaterial(Compass, 1);
    EXPECT_TRUE(User().RefreshEnchants().empty());
    // The skill stays in effect although the Compass that taught it has been spent.
    EXPECT_EQ(status->MoveVal(), 13);
}

TEST_F(Player, GuardBuffsApplyToTheBaseAndEndInGameTime) {
    const CharaStatusPtr guard = Guards().GetCharaStatus(1);
    guard->AddAttackBuff(53, 0);
    // Base 100, buff 52, talent 10. The buff is taken from the base; 53 percent of 110 would give
    // 58. It is expected as 52, so reordering the arithmetic can fail here.
    EXPECT_EQ(guard->AttackVal(), 100 + 52 + 10);
    // A buff of length 0 lasts for the current frame and is gone as soon as game time moves.
    engine::clocks::BeginFrame(0.1f);
    EXPECT_EQ(guard->AttackVal(), 110);
    // Ten percent of 3 is less than one, but the talent still adds 1.
    EXPECT_EQ(Guards().GetCharaStatus(2)->AttackVal(), 3 + 1);
    guard->SetNormalizedLife(0);
    EXPECT_EQ(guard->tCharacter().life_now, 99);
}

TEST_F(Player, LevellingShortensTheCoolTime) {
    EXPECT_FALSE(Guards().Enhance(1, 3));
    EXPECT_TRUE(Guards().Enhance(1, 2));
    // cool_min is the larger number, 200 against 102, so levels bring the time down.
    EXPECT_EQ(Guards().GetCharaStatus(1)->SkillCoolTime(), 198);
    EXPECT_EQ(Guards().GetRetireGold(1), 75 + 1000);
}

TEST_F(Player, AChargeMayArriveAfterItsGuardHasLeft) {
    engine::Callback<> arrive;
    // Keeps the completion callback instead of calling it, as an effect still on its way to the
    // gauge would.
    Guards().GetCharaStatus(1)->onChargeSkillUI = {this, [&](engine::Vec3, engine::Callback<> done) { arrive = done; }};
    Guards().GetCharaStatus(1)->ChargeSkillGauge({}, 0.25f);
    arrive();
    EXPECT_EQ(Guards().GetCharaStatus(1)->SkillFill(), 0.75f);
    Guards().Terminate(1);
    // The copy held here becomes empty when its guard goes, so a late arrival cannot reach a
    // removed guard.
    EXPECT_FALSE(arrive);
}

TEST_F(Player, MergingRemovesTheSubEverywhereAndReturnsItsEquipment) {
    const PartyInfo party = *Guards().ApplyCurrentParty(1);
    Guards().SetPartyMember(2, 2);
    Guards().EquipMaterial(2, Materials().GetMasterMaterial(Sword), DBTCharacter::EquipSlot::EquipMain);
    EXPECT_TRUE(Guards().Merge(1, 2));
    // Base 100, 10 from the guard's own talent and 10 from the one taken over.
    EXPECT_EQ(Guards().GetCharaStatus(1)->AttackVal(), 120);
    EXPECT_EQ(party.MemberCount(), 3);
    // Guard 2 was in parties 1 and 2. Four records and one make five, and both of the sub's are
    // gone.
    EXPECT_EQ(Db().dbTPartyCache().RecordCount(), 3);
    EXPECT_TRUE(Materials().HasMaterial(Sword, 1));
}

TEST_F(Player, RefusalsAndErrorsChangeNothing) {
    Guards().AddStorageCharacter(9, 1);
    Materials().AddMaterial(Wood, 5);
    const auto state = [] {
        return Db().dbTCharacterCache().Export() + Db().dbTCharacterStorageCache().Export() +
               Db().dbTUserCache().Export() + Db().dbTMaterialCache().Export() + Db().dbTIndustryCache().Export();
    };
    const std::string before = state();
    EXPECT_THROW(Guards().Merge(1, 1), std::runtime_error);
    EXPECT_THROW(Guards().Merge(1, 3), std::runtime_error) << "the sub has no talent";
    EXPECT_THROW(Guards().TakeOutStorageCharacter(9, 1), std::runtime_error) << "its skill does not exist";
    EXPECT_THROW(Guards().ApplyCurrentParty(5), std::runtime_error);
    EXPECT_THROW(User().ConsumeGem(1), std::runtime_error);
    EXPECT_FALSE(Industries().Contract(Sawmill));
    EXPECT_EQ(Industries().Investment(Sawmill), 0);
    // A Plank takes 2 Wood, so 3 need 6 of the 5 held. INT_MAX doubled does not fit an int, and -1
    // would be a craft in reverse.
    for (const int count : {3, INT_MAX, -1})
        EXPECT_FALSE(Industries().Craft(Plank, count)) << count;
    EXPECT_EQ(state(), before);
}

TEST_F(Player, FallingJustShortSpendsNothing) {
    // Two Planks now need 4 Wood, which are there, and 2 Swords, of which one is. Every ingredient
    // must be checked before the first is spent.
    FillTable("dbm_craft", "material_id, rawmat_id, sort_no, rawmat_count\n 2, 1, 1, 2\n 2, 3, 2, 1");
    FillTable("dbm_item", "item_id\n 1");
    Materials().AddMaterial(Wood, 4);
    Materials().AddMaterial(Sword, 1);
    ItemModel::Instance().AddItem(1, 1);
    Industries().Contract(1);
    Industries().Contract(Sawmill);
    // Leaves 1499, one less than the Sawmill's price of 1500.
    User().ConsumeGold(User().GetUser().gold - 1499);
    // The fifth member fills the party, so the sixth guard below is refused.
    Guards().SetPartyMember(1, Guards().JoinCharacter(1103, 1)->CharacterUId());
    const int64_t sixth = Guards().JoinCharacter(1103, 1)->CharacterUId();

    const std::string before = DBStorage::EncodeDatabase(Db().Player());
    EXPECT_FALSE(Industries().Craft(Plank, 2)) << "only the second ingredient is short";
    EXPECT_EQ(Industries().Investment(Sawmill), 0);
    EXPECT_THROW(ItemModel::Instance().ConsumeItem(1, 2), std::runtime_error);
    EXPECT_FALSE(Guards().Enhance(1, 3));
    EXPECT_FALSE(Guards().SetPartyMember(1, sixth));
    EXPECT_EQ(DBStorage::EncodeDatabase(Db().Player()), before);

    User().AddGold(1);
    EXPECT_EQ(Industries().Investment(Sawmill), 1500);
}

TEST_F(Player, AGuardWhoFindsTheRosterFullWaitsInStorage) {
    DBTUser user = User().GetUser();
    // The four starting guards fill this roster, so the reward cannot join them.
    user.character_max = 4;
    User().UpsertUser(user, false);
    InventoryModel::Instance().ObtainReward({.character_id = 1103, .rarity = 3});
    EXPECT_EQ(Guards().CountCharacters(), 4);
    EXPECT_EQ(notices.at(0).noticeType, NoticeInfo::NoticeType::MostImpotant);
    EXPECT_EQ(Guards().TakeOutStorageCharacter(1103, 3)->Talents().size(), 3u);
    EXPECT_TRUE(Guards().GetStorageCharacters().empty());
}

TEST_F(Player, ATimedBuffRunsOnTheClockWithinItsDailyLimit) {
    FillTable("dbm_buff_time", "buff_type, active_min_ads, daily_limit\n 1, 10, 1");
    const BuffTimeInfo buff = *BuffTimeModel::Instance().StartBuffTime(DBMBuffTime::BuffType::SpeedUp, false);
    EXPECT_EQ(buff.RestActiveTime(), 600);
    SetClock({2025, 1, 6, 12, 10, 1});
    // One second after the 600 have run out, InActive() is false: it tells whether the buff is
    // running. The buff is not ready either, as its one use for the day is spent.
    EXPECT_FALSE(buff.InActive() || buff.IsReady());
    SetClock({2025, 1, 7});
    EXPECT_TRUE(buff.IsReady());
}

/*
 * Plays one long campaign in which each stage uses what the stage before left behind: build, earn,
 * craft, fight, restart, finish, claim rewards, start a second world and return to the first.
 * WriteBack turns the state into one string, so the restart can be checked by comparing two
 * strings. UnlockAll opens the cells in two passes, ordinary ones first and hives near the end.
 */
#include "rules/progress/TitleModel.h"
#include "tests/rules/RulesFixture.h"

class Campaign : public RulesFixture {
protected:
    static void FillGoals() {
        FillTable("dbm_quest",
                  "quest_id, quest_kind, quest_type, cond_count, cond_value1, vmoney\n 1,3,7,1,0,5\n 2,3,25,1,1,7");
        FillTable("dbm_title", "title_id, title_type, cond_value1\n 1, 7, 0\n 2, 8, 1\n 3, 1, 3");
    }

    /// Everything the models hold, as a save would have it.
    static std::string WriteBack() {
        // The models are written to their tables first; exporting without this could miss changes
        // that they still hold.
        User().UpsertCurrentUser();
        Guards().UpsertCurrentCharacters();
        World().UpsertCurrentWorld();
        std::string state;
        const PlayerTables& tables = Db().Player();
        [&](const auto&... table) {
            ((state += table.Export()), ...);
        }(tables.t_user, tables.t_character, tables.t_party, tables.t_material, tables.t_industry, tables.t_quest,
          tables.t_world, tables.t_world_record, tables.t_save_slot);
        return state;
    }

    static void UnlockAll(bool hives) {
        // Walks a copy, because UnlockMap works on the current world while the loop runs.
        const DBTWorld world = *World().currentWorld();
        for (const DBTMap& map : world.maps) {
            if (map.IsExist() && map.IsLocked() && map.IsEnemyHive() == hives)
                World().UnlockMap(map);
        }
    }
};

TEST_F(Campaign, RunsFromAFirstStartToASecondWorld) {
    FillGoals();
    EXPECT_EQ(User().GetUser().gold, 5000);
    EXPECT_EQ(Guards().ApplyCurrentParty(User().GetUser().party_no)->MemberCount(), 4);
    UnlockAll(false);
    // The hives are still locked, and the world does not count as finished without them.
    EXPECT_FALSE(World().IsFinished());

    const int home = World().currentWorld()->start_map_no;
    // Map numbers start at 1 and path indexes at 0, hence the - 1 on the way in and the + 1 on the
    // way out.
    const int site = World().currentPath()[home - 1]->GetNeighborPathPoint().at(0)->IndexNo + 1;
    std::vector<TownLvInfo> towns;
    ASSERT_TRUE(World().DoBuild({.no = site}, Farm, towns));
    ASSERT_TRUE(World().DoBuildRoad(home, site, towns));
    ASSERT_TRUE(World().PassTime(DBTWorld::DayInRealSecond));
    const PassDayWorldInfo day = World().GetPassDayWorldSummary();
    EXPECT_EQ(day.gold, 6 * day.t_world.people);
    Materials().AddMaterial(day.drops.at(0).m_material.material_id, day.drops.at(0).count);
    World().RefreshBuildPops();

    // The order matters: dbm_industry_unlock asks for industry 1 at level 1 before the Sawmill can
    // be contracted.
    ASSERT_TRUE(Industries().Contract(1) && Industries().Contract(Sawmill));
    EXPECT_FALSE(Industries().GetInvestmentInfos(Sawmill).at(0).CanCraft());
    // Investment returns its price and leaves the paying to the caller: 1000 at a rate of 150 is
    // 1500, and 5000 - 1500 leaves 3500.
    EXPECT_EQ(User().ConsumeGold(Industries().Investment(Sawmill)), 3500);
    EXPECT_TRUE(Industries().GetInvestmentInfos(Sawmill).at(0).CanCraft());
    EXPECT_TRUE(Industries().Craft(Plank, 1));
    EXPECT_TRUE(Guards().Enhance(1, 1) && Guards().Merge(1, 2));
    World().PassTime(5 * DBTWorld::DayInRealSecond);
    World().RefreshBuildPops();
    const int lair = World().SpawnBossMaps().at(0).no;
    World().UpdateBossLife(lair, 40);

    const std::string saved = WriteBack();
    ASSERT_TRUE(Db().Save());
    // Acts as a restart. The reset drops the models, so the masters are filled again before the
    // player's data is loaded.
    Singletons::Reset();
    FillMasters();
    FillGoals();
    ASSERT_TRUE(Db().Load(false));
    Guards().Startup();
    EXPECT_EQ(WriteBack(), saved);
    EXPECT_TRUE(World().ExistRoad(site, home));

    EXPECT_EQ(World().BeatBoss(lair)->battle_count, 2);
    UnlockAll(true);
    ASSERT_TRUE(World().IsFinished());
    EXPECT_TRUE(World().LiberateWorld());
    EXPECT_TRUE(Quests().CheckAlreadyAchieved(false));
    EXPECT_EQ(Quests().ObtainKindRewards(DBMQuest::QuestKind::Achievement).size(), 2u);
    // The rewards of the two achievements, 5 + 7.
    EXPECT_EQ(User().GetUser().free_gem, 12);
    EXPECT_EQ(TitleModel::Instance().CheckTitleEarn(1).size(), 2u);
    EXPECT_TRUE(TitleModel::Instance().CheckTitleEarn(1).empty());
    EXPECT_EQ(World().SetupUnlockedWorld().size(), 2u);

    // The finished world is stored before it is cleared, since the last step loads it back from
    // its slot.
    ASSERT_TRUE(Db().SaveSlot(World().GetCurrentWorldSaveSlot()));
    World().ClearWorld();
    Industries().ClearIndustory();
    World().NewWorld(2);
    World().UpsertWorldSlot(2);
    EXPECT_FALSE(World().IsFinished() || World().ExistRoad(site, home));
    EXPECT_EQ(World().GetWorldRecords(1).size(), 2u) << "worlds in slots are listed whatever the limit";

    ASSERT_TRUE(Db().LoadSlot(1));
    World().ReloadWorld();
    EXPECT_TRUE(World().IsFinished() && World().ExistRoad(site, home));
}

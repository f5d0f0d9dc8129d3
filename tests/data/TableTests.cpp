/*
 * Checks the tables behind the game data: read-only master tables with their groups, the CSV
 * reader that fills them, and player tables that change while playing. Row order is tested
 * closely, since it decides what callers walk first and what a save contains. Input that fails to
 * load must leave the earlier rows in place.
 */
#include "tests/support/TestTables.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<int>;

// Reduces rows to one field, so that their order can be compared with a plain list of numbers.
template <class Row>
Ids Column(const std::vector<Row>& rows, int Row::* field) {
    Ids ids;
    for (const Row& row : rows)
        ids.push_back(row.*field);
    return ids;
}

TEST(MasterTable, KeepsFileOrderAndFindsByTheWholeKey) {
    DBMLootBoxDetailCache table;
    // A table that was never filled answers with nothing, and asking it is not an error.
    EXPECT_FALSE(table.IsMaster() || table.GetFirst() || table.Find({3, 2}));
    EXPECT_TRUE(table.FindByLootboxId(3).empty());

    FillTable(table, "loot_box_id, detail_no, rarity \n 3, 2, 5 \n 3, 1, 4 \n 2, 3, 3");
    // The first record is the first in the file, here key 3, 2, and not the lowest key.
    EXPECT_EQ(table.GetFirst()->rarity, 5);
    EXPECT_EQ(table.Find({3, 1})->rarity, 4);
    // Both 2s occur, but in different rows; only the pair together makes a key.
    EXPECT_FALSE(table.HasRecord({2, 2}));

    EXPECT_THROW(FillTable(table, "loot_box_id, detail_no \n 1, 1 \n 1, 1"), std::runtime_error);
    // The three old rows are still there, so the new rows are checked before they replace
    // anything.
    EXPECT_EQ(table.RecordCount(), 3);
}

TEST(MasterTable, GroupsComeInTheOrderTheRulesWalkThem) {
    MasterTables m;
    FillTable(m.enemyDrop, "enemy_id, detail_no, drop_rate \n 1, 1, 50 \n 1, 3, 10 \n 1, 2, 10 \n 2, 1, 1");
    // Lowest drop rate first, and equal rates by detail_no: the two rows at 10 come as 2, 3, then
    // the one at 50.
    EXPECT_EQ(Column(m.enemyDrop.FindByEnemy(1), &DBMEnemyDrop::detail_no), (Ids{2, 3, 1}));

    FillTable(m.buildDrop, "build_id, material_id, drop_rate \n 1, 9, 30 \n 1, 5, 10 \n 1, 2, 30");
    // Also by rate, but equal rates keep their file order, so 9 stays ahead of 2.
    EXPECT_EQ(Column(m.buildDrop.FindByBuildId(1), &DBMBuildDrop::material_id), (Ids{5, 9, 2}));

    FillTable(m.material, "material_id, industry_id, industry_lv \n 7, 2, 3 \n 4, 2, 3 \n 9, 2, 1 \n 5, 0, 0");
    // Sorted by industry_lv and then by material_id: level 1 gives 9, level 3 gives 4 and 7.
    EXPECT_EQ(Column(m.material.FindByIndustryId(2), &DBMMaterial::material_id), (Ids{9, 4, 7}));
    // Industry 0 means that a material belongs to none, so it forms no group although material 5
    // carries it.
    EXPECT_TRUE(m.material.FindByIndustryId(0).empty());

    FillTable(m.quest, "quest_id, quest_kind, quest_type \n 5, 2, 3 \n 20, 1, 3 \n 10, 1, 3");
    // Sorted by quest_kind and then by quest_id, which puts quest 5 of kind 2 last.
    EXPECT_EQ(Column(m.quest.FindByQuestType(DBMQuest::QuestType::KillEnemy), &DBMQuest::quest_id), (Ids{10, 20, 5}));

    FillTable(m.quest, "[]");
    // Refilling has to renew the groups as well, or they would still lead to rows that are gone.
    EXPECT_TRUE(m.quest.FindByQuestType(DBMQuest::QuestType::KillEnemy).empty());
}

TEST(TableCsv, TellsAbsentFromEmptyAndUnderstandsQuotes) {
    // Comments and blank lines are skipped, blanks around a bare cell are trimmed, and a doubled
    // quote stands for one. The bare empty cell leaves open_dt out of the JSON, while the quoted
    // one gives close_dt an empty string.
    const char* csv = "# note\r\nlogin_bonus_id,name_key,open_dt,close_dt\r\n\r\n 1 ,\"a, \"\"b\"\"\",,\"\"\r\n";
    EXPECT_EQ(TableCsv::ToJson(DBMLoginBonusCache(), csv, TableCsv::Columns::Any),
              R"([{"login_bonus_id":1,"name_key":"a, \"b\"","close_dt":""}])");
}

TEST(TableCsv, NamesTheLineOfAMistake) {
    const struct {
        const char *csv, *message;
    } cases[] = {
        {"lv,price", "line 1: the column \"price\" is unknown or repeated"},
        {"lv,lv", "line 1: the column \"lv\" is unknown or repeated"},
        {"lv", "line 1: the column \"cost\" is missing"},
        {"lv,cost\n#\n1", "line 3: 1 cells under 2 columns"},
        {"lv,cost\n1,1.5", "line 2: cost is \"1.5\", not a 32-bit integer"},
        {"lv,cost\n1,\"2", "line 2: a quote is not closed"},
    };
    for (const auto& [csv, message] : cases) {
        // A plain try block is used because the whole message is compared; getting past the call
        // without an exception is itself the failure.
        try {
            TableCsv::ToJson(DBMCharacterLvCache(), csv, TableCsv::Columns::All);
            ADD_FAILURE() << csv;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(PlayerTable, NewRecordsTakeThePlaceFreedLastUnlessAppended) {
    DBTItemCache table;
    for (const int id : {1, 2, 3, 4})
        table.Upsert({id, 1});
    EXPECT_TRUE(table.Delete({1}) && table.Delete({3}));
    EXPECT_EQ(table.GetFirst()->item_id, 2);
    // The freed places are 0 and 2, the latter freed last. So 5 takes place 2, 2 is updated where
    // it is, 6 takes place 0, and 7 finds no gap and goes to the end: 6, 2, 5, 4, 7.
    for (const int id : {5, 2, 6, 7})
        table.Upsert({id, 2});
    EXPECT_EQ(Column(table.Records(), &DBTItem::item_id), (Ids{6, 2, 5, 4, 7}));
    EXPECT_EQ(table.Find(2)->count, 2);
    // An appended record passes over a freed place, and one already there stays where it is.
    EXPECT_TRUE(table.Delete({6}));
    table.Append({9, 3});
    table.Append({5, 3});
    EXPECT_EQ(Column(table.Records(), &DBTItem::item_id), (Ids{2, 5, 4, 7, 9}));
    // The gaps are not saved, but the order of the remaining rows is the same after loading.
    EXPECT_EQ(Column(DBTItemCache().Load(table.Export()).Records(), &DBTItem::item_id), (Ids{2, 5, 4, 7, 9}));
    EXPECT_EQ(table.Find(5)->count, 3);

    // Set doesn't add a missing record, and SetOnlyUnique refuses while several rows exist. Once a
    // single row is left, it replaces that row even under a different key.
    EXPECT_FALSE(table.Set({8}) || table.Delete({8}) || table.SetOnlyUnique({8}));
    table.Drop().Upsert({9});
    EXPECT_TRUE(table.SetOnlyUnique({8, 1}));
    EXPECT_EQ(table.Export(), R"([{"item_id":8,"count":1}])");
}

TEST(PlayerTable, AFailedOrMissingLoadChangesNothing) {
    DBTItemCache table;
    table.Upsert({1, 5});
    for (const char* json : {R"([{"item_id":2},{"item_id":2}])", "null", "[null]", "{}"})
        EXPECT_THROW(table.Load(json), std::runtime_error) << json;
    // No value means that there was nothing to load: the row stays and the table doesn't count as
    // loaded. An empty list is a real load and clears the table.
    table.Load(std::nullopt);
    EXPECT_TRUE(table.HasRecord(1) && !table.IsLoaded());
    EXPECT_TRUE(table.Load("[]").IsLoaded() && table.RecordCount() == 0);
}

TEST(PlayerTable, WritesPropertiesAfterFieldsAndLetsTheLaterMemberWin) {
    DBTQuestCache quests;
    quests.Upsert({7, 0, 2, 1});
    // Values worked out from the fields are written too, after the stored ones, so they are part
    // of the format.
    EXPECT_EQ(quests.Export(), R"([{"quest_id":7,"quest_ut":0,"count":2,"state":1,)"
                               R"("achieveState":1,"IsUnachieved":false,"IsToday":false,"IsThisWeek":false}])");

    DBTMaterialCache materials;
    materials.Load(
        R"([{"material_id":1,"unlocked":1,"IsUnlocked":false},{"material_id":2,"IsUnlocked":false,"unlocked":1}])");
    // The flag and the property describe the same state, and members are applied in file order.
    // The first row ends with IsUnlocked false and gives 0; the second ends with unlocked 1 and
    // gives 1.
    EXPECT_EQ(Column(materials.Records(), &DBTMaterial::unlocked), (Ids{0, 1}));
}

} // namespace

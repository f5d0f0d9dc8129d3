/*
 * Checks that the design checks accept the shipped data and report slips planted in it. Each test
 * alters its own copy of data that is loaded once, runs the checks on it and looks for parts of
 * the expected findings. Other findings may come along, as one slip can upset several rules.
 */
#include "engine/platform/Resources.h"
#include "tools/content/check/DesignChecks.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Loaded at the first call and then shared by the tests, so it is handed out as const and has to
// be copied before a change.
const DesignData& Shipped() {
    static const DesignData data(SOURCE_DIR "/content");
    return data;
}

// Takes its data by value because the check writes its findings into it; the caller's copy stays
// as it was.
Findings Checked(DesignData data) {
    CheckDesign(data);
    return data.findings;
}

} // namespace

TEST(DesignCheck, PassesTheShippedData) {
    // The tests below lean on this: as the untouched data gives no findings, what they find comes
    // from their own changes.
    EXPECT_THAT(Checked(Shipped()), IsEmpty());
}

TEST(DesignCheck, NamesTheTableRowAndColumnOfASlip) {
    // `id` and `column` say which cell is changed, `place` where the slip is reported, which may
    // be elsewhere: a higher `lv_min` of enemy 202 shows up under dbm_biome. The same cell can
    // also fail in two ways, as craft 203 does with an id that does not exist and with one that
    // leaves its product out of reach.
    const struct {
        const char* table;
        int id;
        const char* column;
        engine::Value value;
        const char *place, *complaint;
    } slips[] = {
        {"craft", 203, "rawmat_id", 999, "dbm_craft row 1 (material_id 203) rawmat_id", "has no id 999"},
        {"craft", 203, "rawmat_id", 307, "(material_id 203) material_id", "can never be obtained"},
        {"character", 1103, "talent_kind", 9, "(character_id 1103) talent_kind", "no row of dbm_talent"},
        {"character_lv", 50, "lv", 51, "dbm_character_lv row 50", "without a gap"},
        {"material", 401, "equip_jobs", 1, "(material_id 401) equip_jobs", "no kind of guard"},
        {"enemy", 202, "lv_min", 52, "dbm_biome", "no gate of level 50"},
        {"enemy", 306, "lv_min", 11, "dbm_dungeon", "no boss of level 10"},
        {"area", 4, "height", 49, "(world_id 1) area_id", "hides it"},
        {"world", 2, "unlock_world", 3, "(world_id 9) unlock_world", "never be unlocked"},
        {"world", 1, "enemy_lv_min", 60, "(world_id 1) enemy_lv_min", "above enemy_lv_max"},
        {"industry_unlock", 201, "unlock_id", 102, "(industry_id 102)", "can never be met"},
        {"build", 101, "industry_lv", 2, "(build_id 101) industry_lv", "stops at level 1"},
        {"quest", 1007, "cond_count", 7, "(quest_id 1007) cond_count", "no more than 6"},
        {"quest", 1001, "quest_type", 17, "(quest_id 1001) quest_type", "nothing advances"},
        {"quest", 1001, "coin", 5, "(quest_id 1001) coin", "never paid"},
        {"quest", 3018, "name_key", "m_quest_defeat", "(quest_id 3018) name_key", "placeholders"},
        {"skill", 2101, "info_key", "m_skil_2101", "(skill_id 2101) info_key", "no text"},
        {"present", 1, "present_id", 2, "server-setting.json pre", "has no id 1"},
    };
    for (const auto& slip : slips) {
        // A new copy for each slip, so that no earlier slip can bring about the finding looked
        // for.
        DesignData data = Shipped();
        // The id must belong to a row of the table, as the result of the search is used directly.
        // Where rows share an id, the first is changed.
        std::ranges::find(data.tables.at(slip.table), slip.id, &DesignData::Row::Id)->Set(slip.column, slip.value);
        // Both parts have to stand in one and the same finding.
        EXPECT_THAT(Checked(data), Contains(AllOf(HasSubstr(slip.place), HasSubstr(slip.complaint))));
    }
}

TEST(DesignCheck, FindsTextsThatWouldShowBlankOrGarbled) {
    // English sets the keys: once it loses "loading", the Japanese text of that name counts as a
    // stray key, whereas "help", erased from Japanese alone, counts as missing there.
    DesignData data = Shipped();
    data.texts["en"].erase("loading");
    data.texts["en"]["deck"] = "Party {1}";
    data.texts["jp"].erase("help");
    data.texts["cs"]["today"] = "";
    data.texts["ct"]["count_day"] = "第一天";
    data.texts["es"]["tap_to_play"] = data.texts["en"]["tap_to_play"];
    data.helpPages.erase("Help/tutorial_es");
    data.texts["jp"]["m_present_1_info"] = "町のみんなから、ジェム100個。";
    // The figure of the gold without its name.
    data.texts["en"]["m_present_1_info"] = "The townsfolk send 100 gems, 500 and a Bronze Key.";
    // Japanese and Chinese trail off with two ellipses; Spanish with one.
    data.texts["cs"]["msg_player_dying"] = "你倒下了…";
    // The pair that opens the added line is right; the single one that ends it is the slip.
    data.helpPages["Help/Prologue_ct"] += "\n……又一天…";
    data.texts["es"]["msg_player_dying"] = "Has caído…";

    const Findings findings = Checked(data);
    // The Japanese present text names only the gems, so rewards 2 and 3 are both reported. The
    // English one names gems and key, and its bare 500 does not count as naming reward 2.
    for (const char* expected :
         {"no text \"loading\"", "texts/jp loading: is not a key", "placeholders of \"deck\"",
          "texts/jp help: is missing", "texts/cs today: is empty", "texts/ct count_day: has other placeholders",
          "texts/es tap_to_play: is still in English", "Help/tutorial_es: is missing",
          "texts/jp m_present_1_info: does not name reward 2", "texts/jp m_present_1_info: does not name reward 3",
          "texts/en m_present_1_info: does not name reward 2", "texts/cs msg_player_dying: has a single",
          "texts/Help/Prologue_ct: has a single"})
        EXPECT_THAT(findings, Contains(HasSubstr(expected)));
    EXPECT_THAT(findings, Not(Contains(HasSubstr("texts/es msg_player_dying"))));
}

TEST(DesignCheck, FindsALabelOfAnUnknownTextOrTableColumn) {
    // Any template will do, since its content is replaced whole; the findings go by the name "row"
    // inside the new content.
    const std::string name = engine::resources::List("Templates").front();
    engine::resources::Override(name, R"({"name": "row", "components": {"UIText":
        {"key": "no_such_text", "words": ["quest.name_key, unbreakable", "quest.nam_key"]}}})");
    DesignData data = Shipped();
    // Called directly, as only the labels matter here, and while the override is still in place.
    CheckSceneTexts(data);
    engine::resources::ClearOverrides();
    EXPECT_THAT(data.findings, AllOf(Contains(HasSubstr("row: there is no text no_such_text")),
                                     Contains(HasSubstr("row: there is no text column quest.nam_key"))));
    // What follows the comma is not part of the column's name, so the first entry is accepted.
    EXPECT_THAT(data.findings, Not(Contains(HasSubstr("column quest.name_key"))));
}

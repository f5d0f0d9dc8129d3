/*
 * Tests the numbers and dates of the design tables and adds a finding for each one that breaks a
 * rule. `CheckValues` goes over every table for missing rows and bad ids, then over the `Ranges`
 * list, then through the helpers for rules that a plain least and most can't express. The helpers
 * share nothing but the `DesignData` they are given, so their order decides only the order of the
 * findings.
 */
#include "app/DateTime.h"
#include "app/FormatText.h"
#include "data/master/DBMCharacter.h"
#include "data/master/DBMMaterial.h"
#include "data/master/DBMSkill.h"
#include "tools/content/check/DesignChecks.h"

#include <limits>

namespace {

using Row = DesignData::Row;

constexpr int Any = std::numeric_limits<int>::max();
/// Bit k stands for character kind k, and there is no kind 0.
constexpr int AllKinds = 0b111111110;

// `CheckValues` unpacks these by position, so the order of the four members matters. An empty cell
// reads as 0 and so fails wherever `least` is 1 or more, but passes for `enemy_type`, which starts
// at 0.
constexpr struct {
    const char *table, *column;
    int least, most;
} Ranges[] = {
    {"area", "enemy_rate_min", 8, 100},
    {"area_enemy", "enemy_type", 0, 2},
    {"build", "build_kind", 1, 2},
    {"build_drop", "drop_min", 1, Any},
    {"build_material", "need_count", 1, Any},
    {"character", "character_kind", 1, 8},
    {"character", "life_min", 1, Any},
    {"character_lv", "cost", 1, Any},
    {"craft", "rawmat_count", 1, Any},
    {"dungeon", "wt_type", 0, 4},
    {"enchant", "enchant_kind", 11, 16},
    {"enemy", "life_min", 1, Any},
    {"industry", "industry_kind", 1, 2},
    {"login_bonus_detail", "login_day", 1, Any},
    {"lootbox_detail", "box_rate", 1, 10000},
    {"lootbox_detail", "rarity", 1, 5},
    {"material", "material_kind", 1, 5},
    {"player_lv", "life", 1, Any},
    {"player_lv", "drop_count", 1, 17},
    {"quest", "quest_kind", 1, 4},
    {"quest", "cond_count", 1, Any},
    {"skill", "skill_type", 1, 3},
    {"skill", "target_type", 1, 3},
    {"skill", "cool_min", 1, Any},
    {"skill", "cool_max", 1, Any},
    {"world", "enemy_lv_min", 1, Any},
    {"world", "use_treasure", 0, 0},
};

void RequireRange(DesignData& data, const Row& row, const char* column, int least, int most) {
    data.Require(row[column] >= least && row[column] <= most, row, column,
                 most == Any ? FormatText("must be at least {0}", least)
                             : FormatText("must be from {0} to {1}", least, most));
}

// Asks the conversion of `DBMMaterial` itself, on a record with only the talent type filled in, so
// no second list of valid types is kept here.
void RequireTalentType(DesignData& data, const Row& row) {
    const DBMMaterial probe{.talent_type = row["talent_type"]};
    data.Require(probe.ToTalentInfo().has_value(), row, "talent_type", "is no talent type");
}

void CheckLevels(DesignData& data) {
    for (const char* table : {"character_lv", "industry_lv", "player_lv", "town_lv"}) {
        // Counts on whether or not the row fits, so with levels 1, 2, 4, 5 both the 4 and the 5
        // are reported.
        int expected = 1;
        for (const Row& row : data.Table(table))
            data.Require(row["lv"] == expected++, row, "lv", "levels must run from 1 without a gap");
    }
    // A table that stops early has no gap, so the rows that must exist are asked for by id.
    data.RequireRow("character_lv", DBMCharacter::MaxLevel);
    data.RequireRow("player_lv", 2);

    for (const std::string table : {"player_lv", "town_lv"}) {
        int below = 0;
        for (const Row& row : data.Table(table)) {
            // Comparing addresses finds the last row because `Table` returns a reference to the
            // stored rows; with the copies from `Where` it would never match.
            if (table == "town_lv" && &row == &data.Table(table).back())
                data.Require(row["next_pt"] <= 0, row, "next_pt", "must be 0 at the top level");
            else
                data.Require(row["next_pt"] > below, row, "next_pt", "is a running total and must rise");
            // Taken even from a row that failed: of 100, 50, 60 only the 50 is reported.
            below = row["next_pt"];
        }
    }
}

void CheckGuards(DesignData& data) {
    for (const char* table : {"character", "enemy"}) {
        for (const Row& row : data.Table(table))
            data.Require(row["agi_max"] <= row["agi_min"], row, "agi_max", "is a delay and must not rise with level");
    }
    for (const Row& talent : data.Table("talent"))
        RequireTalentType(data, talent);
    for (const Row& skill : data.Where("skill", "skill_type", static_cast<int>(DBMSkill::SkillType::Buff))) {
        using enum DBMSkill::BuffType;
        const auto type = static_cast<DBMSkill::BuffType>(skill["buff_type"]);
        data.Require(type > None && type <= Cure && type != Move && type != Agility, skill, "buff_type",
                     "does nothing");
        RequireRange(data, skill, "time", 1, Any);
    }
    const int equipment = static_cast<int>(DBMMaterial::MaterialKind::Equipment);
    for (const Row& piece : data.Where("material", "material_kind", equipment)) {
        RequireTalentType(data, piece);
        RequireRange(data, piece, "equip_part", 1, 2);
        // Bit 0 is masked out: a value of 1 gives 0 and is reported, while 6 passes for kinds 1
        // and 2.
        data.Require(piece["equip_jobs"] & AllKinds, piece, "equip_jobs", "no kind of guard can wear it");
    }
}

void CheckDrops(DesignData& data) {
    // Pairs the rate with its area, so two areas may share a rate, but a second 50 within one area
    // is reported.
    std::set<std::pair<int, int>> thresholds;
    for (const Row& drop : data.Table("area_drop"))
        data.Require(thresholds.emplace(drop["area_id"], drop["drop_rate"]).second, drop, "drop_rate",
                     "rates are cumulative, so a repeated one never wins");
}

void CheckDates(DesignData& data) {
    for (const Row& campaign : data.Table("login_bonus")) {
        for (const char* column : {"open_dt", "close_dt"}) {
            const std::string date = campaign.Text(column);
            data.Require(date.empty() || DateTime::Parse(date), campaign, column, "must read like 2024/01/31 23:59:59");
        }
    }
}

} // namespace

void CheckValues(DesignData& data) {
    for (const auto& [name, rows] : data.tables) {
        // The loops over rows pass an empty table without a word, as they have nothing to test.
        if (rows.empty())
            data.Report("dbm_" + name, "has no rows");
        for (const Row& row : rows)
            data.Require(row.Id() > 0, row, "id", "must be positive");
    }
    for (const auto& [table, column, least, most] : Ranges) {
        for (const Row& row : data.Table(table))
            RequireRange(data, row, column, least, most);
    }
    CheckLevels(data);
    CheckGuards(data);
    CheckDrops(data);
    CheckDates(data);
}

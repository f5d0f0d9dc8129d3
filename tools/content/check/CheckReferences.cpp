/*
 * Checks that ids and keys which point from one place to another have something to point at.
 * CheckReferences first works through two lists, ForeignKeys for columns that hold another table's
 * id and Groups for tables that must share a value in a column of the same name. It then turns to
 * cases that fit neither list: guards without a skill of their own, tickets, rows that the code
 * needs by a fixed id, and the server setting. A new plain reference needs only a new entry in one
 * of the lists.
 */
#include "app/DateTime.h"
#include "app/FormatText.h"
#include "app/JsonReader.h"
#include "data/AppModel.h"
#include "data/master/DBMBuffTime.h"
#include "data/master/DBMBuild.h"
#include "data/master/DBMItem.h"
#include "rules/world/WorldModel.h"
#include "tools/content/check/DesignChecks.h"

namespace {

using Row = DesignData::Row;

/// Columns that name a row of another table. A column marked ? may also be 0.
const std::map<std::string, std::vector<std::pair<std::string_view, std::string>>> ForeignKeys = {
    {"area_drop", {{"area_id", "area"}, {"material_id", "material"}}},
    {"area_enemy", {{"area_id", "area"}, {"enemy_id", "enemy"}}},
    {"biome", {{"world_id", "world"}, {"area_id", "area"}}},
    {"build", {{"industry_id", "industry"}}},
    {"build_area", {{"build_id", "build"}}},
    {"build_drop", {{"build_id", "build"}, {"material_id", "material"}}},
    {"build_material", {{"build_id", "build"}, {"material_id", "material"}}},
    {"character", {{"skill_id?", "skill"}}},
    {"craft", {{"material_id", "material"}, {"rawmat_id", "material"}}},
    {"dungeon", {{"area_id", "area"}}},
    {"enemy_drop", {{"enemy_id", "enemy"}, {"material_id", "material"}}},
    {"industry_unlock", {{"industry_id", "industry"}, {"unlock_id", "industry"}}},
    {"login_bonus", {{"prev_login_bonus_id?", "login_bonus"}, {"next_login_bonus_id?", "login_bonus"}}},
    {"login_bonus_detail", {{"login_bonus_id", "login_bonus"}, {"item_id?", "item"}, {"character_id?", "character"}}},
    {"lootbox_detail", {{"loot_box_id", "lootbox"}, {"character_id", "character"}}},
    {"material", {{"industry_id?", "industry"}, {"enchant_id?", "enchant"}}},
    {"present_detail", {{"present_id", "present"}, {"item_id?", "item"}, {"character_id?", "character"}}},
    {"quest", {{"item_id?", "item"}, {"material_id?", "material"}, {"character_id?", "character"}}},
    {"title", {{"cond_world?", "world"}, {"enchant_id", "enchant"}}},
    {"world", {{"unlock_world?", "world"}, {"unlock_title?", "title"}}},
};

/// Each row of `table` needs a row in `other` with the same value in `column`.
constexpr struct {
    // These are matches on a shared column, not on the other table's id: a build row with build_id
    // 4 needs some row in build_area with build_id 4, and may have several.
    const char *table, *column, *other;
} Groups[] = {
    {"build", "build_id", "build_area"},          {"build_area", "area_type", "area"},
    {"character", "talent_kind", "talent"},       {"login_bonus", "login_bonus_id", "login_bonus_detail"},
    {"lootbox", "loot_box_id", "lootbox_detail"}, {"present", "present_id", "present_detail"},
};

// Both tables must have the column under the same name, since it is read from the row and searched
// for in the other table.
void RequireMatch(DesignData& data, const Row& row, const char* column, const char* other) {
    data.Require(!data.Where(other, column, row[column]).empty(), row, column,
                 FormatText("no row of dbm_{0} has {1}", other, row[column]));
}

void CheckTickets(DesignData& data) {
    // Each loot box may have one ticket. insert reports false for a value already present, so of
    // two tickets with value 3 the second is reported.
    std::set<int> boxes;
    for (const Row& ticket : data.Where("item", "item_kind", static_cast<int>(DBMItem::ItemKind::LootBoxTicket))) {
        data.RequireId(ticket, "value", "lootbox");
        data.Require(boxes.insert(ticket["value"]).second, ticket, "value", "this box has a ticket already");
    }
}

// The code reaches these rows through constants, so no column in ForeignKeys would show that one
// had gone.
void CheckFixedRows(DesignData& data) {
    data.RequireRow("world", WorldModel::StartupWorldId);
    data.RequireRow("world", WorldModel::DungeonUnlockWorldId);
    data.RequireRow("build", DBMBuild::BuildId_Road);
    data.RequireRow("buff_time", static_cast<int>(DBMBuffTime::BuffType::SpeedUp));
    for (const int id : AppModel::StartupCharacterIds)
        data.RequireRow("character", id);
    // The row is known by its text key, not by an id, and one match is enough. With no row to
    // blame, the report names the table.
    if (std::ranges::none_of(data.Table("purchase_item"),
                             [](const Row& row) { return row.Text("product_key") == "remove.ads"; }))
        data.Report("dbm_purchase_item", "the game needs a row with product_key remove.ads");
}

void CheckServerSetting(DesignData& data) {
    const auto setting = JsonReader::As<ResAPISetting>(data.serverSetting);
    // A setting has no table row to pass to data.Require, so the complaint is placed by the
    // member's name.
    const auto require = [&](bool holds, const char* member, const std::string& what) {
        if (!holds)
            data.Report(std::string("server-setting.json ") + member, what);
    };
    const auto requireId = [&](const char* member, const char* table, int id) {
        require(data.Find(table, id), member, FormatText("dbm_{0} has no id {1}", table, id));
    };
    require(setting.tv >= 1, "tv", "must be at least 1");
    // A list that is absent counts as empty and passes. value_or returns a vector of its own,
    // which the loop keeps alive until it ends.
    for (const LootBoxAd& box : setting.lbs.value_or(std::vector<LootBoxAd>()))
        requireId("lbs", "lootbox", box.bid);
    for (const TimeBonusSpan& bonus : setting.tbs.value_or(std::vector<TimeBonusSpan>()))
        requireId("tbs", "time_bonus", bonus.tid);
    for (const DistributingPresent& present : setting.pre.value_or(std::vector<DistributingPresent>())) {
        requireId("pre", "present", present.pid);
        // Both s and e must parse as dates; one alone is not enough.
        require(DateTime::Parse(present.s) && DateTime::Parse(present.e), "pre", "a present needs both dates");
    }
}

} // namespace

void CheckReferences(DesignData& data) {
    for (const auto& [table, keys] : ForeignKeys) {
        for (const Row& row : data.Table(table)) {
            for (const auto& [marked, target] : keys) {
                // For "skill_id?" the mark is at position 8 and the column becomes "skill_id".
                // Without a mark, find gives npos and substr returns the whole name, so the column
                // equals the marked name and a 0 is not excused.
                const std::string_view column = marked.substr(0, marked.find('?'));
                if (column == marked || row[column] != 0)
                    data.RequireId(row, column, target);
            }
        }
    }
    for (const auto& [table, column, other] : Groups) {
        for (const Row& row : data.Table(table))
            RequireMatch(data, row, column, other);
    }
    // A guard with skill_id 0 is excused by the mark in ForeignKeys, so its skill_kind has to lead
    // to at least one skill row instead.
    for (const Row& guard : data.Where("character", "skill_id", 0))
        RequireMatch(data, guard, "skill_kind", "skill");
    CheckTickets(data);
    CheckFixedRows(data);
    CheckServerSetting(data);
}

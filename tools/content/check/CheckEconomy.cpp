/*
 * Looks for places where the design tables would leave a player stuck: industries that never open,
 * materials without a source, levels beyond the top, and areas without a road. CheckEconomy runs
 * four passes over one DesignData, and none hands a result to the next. The industry and material
 * passes give Unlockable a test that judges a row by the ids accepted before it. Findings go
 * through data.Require, so a failed rule does not end the pass.
 */
#include "app/FormatText.h"
#include "data/master/DBMBuild.h"
#include "data/master/DBMIndustry.h"
#include "tools/content/check/DesignChecks.h"

namespace {

using Row = DesignData::Row;
using Ids = std::set<int>;

bool IsCrafting(const Row& industry) {
    return industry["industry_kind"] == static_cast<int>(DBMIndustry::IndustryKind::Craft);
}

/// Only crafting industries rise above level 1.
void RequireIndustryLevel(DesignData& data, const Row& row, const char* idColumn, const char* levelColumn) {
    // An industry that is not found passes here without a word; CheckReferences is where the id
    // itself is tested against the industry table.
    if (const Row* industry = data.Find("industry", row[idColumn])) {
        // The top is the row count of industry_lv: with 10 rows, a crafting industry may be asked
        // for level 10, any other only for level 1.
        const int top = IsCrafting(*industry) ? static_cast<int>(data.Table("industry_lv").size()) : 1;
        data.Require(row[levelColumn] <= top, row, levelColumn, FormatText("the industry stops at level {0}", top));
    }
}

// An empty selection gives true, so an industry without unlock rows is open from the start, and a
// building without materials can be built.
bool AllAmong(const DesignData::Rows& rows, const char* column, const Ids& ids) {
    return std::ranges::all_of(rows, [&](const Row& row) { return ids.contains(row[column]); });
}

void CheckIndustries(DesignData& data) {
    const Ids open = Unlockable(data.Table("industry"), [&](const Row& industry, const Ids& earlier) {
        return AllAmong(data.Where("industry_unlock", "industry_id", industry.Id()), "unlock_id", earlier);
    });
    for (const Row& industry : data.Table("industry")) {
        data.Require(open.contains(industry.Id()), industry, "industry_id", "its prerequisites can never be met");
        // One free level is enough to report a crafting industry: next_gold 3 with lv_rate 30
        // gives 90 and counts as free, with lv_rate 40 it gives 120 and does not.
        const auto isFree = [&](const Row& level) { return level["next_gold"] * industry["lv_rate"] < 100; };
        data.Require(!IsCrafting(industry) || std::ranges::none_of(data.Table("industry_lv"), isFree), industry,
                     "lv_rate", "an investment that costs nothing is refused");
    }
    for (const Row& condition : data.Table("industry_unlock"))
        RequireIndustryLevel(data, condition, "unlock_id", "unlock_lv");
}

/// What exploring yields: the drops of the areas that some world or tower floor uses, and of their enemies.
Ids FoundMaterials(const DesignData& data) {
    Ids areas, enemies, materials;
    for (const char* table : {"biome", "dungeon"}) {
        for (const Row& user : data.Table(table))
            areas.insert(user["area_id"]);
    }
    const auto collect = [&](const char* table, const Ids& owners, const char* column, Ids& into) {
        for (const Row& row : data.Table(table)) {
            if (owners.contains(row.Id()))
                into.insert(row[column]);
        }
    };
    // The order matters: enemies must be filled from the used areas before enemy_drop is filtered
    // by them, or their drops would be lost.
    collect("area_enemy", areas, "enemy_id", enemies);
    collect("area_drop", areas, "material_id", materials);
    collect("enemy_drop", enemies, "material_id", materials);
    return materials;
}

/// A building or a recipe is a source only once all that it takes has a source of its own.
void CheckSources(DesignData& data) {
    const Ids found = FoundMaterials(data);
    const Ids obtainable = Unlockable(data.Table("material"), [&](const Row& material, const Ids& earlier) {
        const auto canBuild = [&](const Row& yield) {
            return AllAmong(data.Where("build_material", "build_id", yield["build_id"]), "material_id", earlier);
        };
        const DesignData::Rows recipe = data.Where("craft", "material_id", material.Id());
        // Any one of three sources will do: a find, a recipe or a building. The recipe must be
        // tested for rows, since AllAmong holds for an empty one and would make a material without
        // a recipe obtainable.
        return found.contains(material.Id()) ||
               (material["industry_id"] > 0 && !recipe.empty() && AllAmong(recipe, "rawmat_id", earlier)) ||
               std::ranges::any_of(data.Where("build_drop", "material_id", material.Id()), canBuild);
    });
    for (const Row& material : data.Table("material")) {
        data.Require(obtainable.contains(material.Id()), material, "material_id", "can never be obtained");
        data.Require(material["enchant_id"] == 0 || !found.contains(material.Id()), material, "enchant_id",
                     "a trade skill is learnt by crafting, so its material must not drop");
    }
}

void CheckRecipes(DesignData& data) {
    int mostTowns = 0;
    for (const Row& world : data.Table("world"))
        mostTowns = std::max(mostTowns, world["start_towns"]);
    // The best case is the largest start_towns with each town at the top level: 5 towns and 10
    // rows in town_lv give 50.
    const int topTownTotal = mostTowns * static_cast<int>(data.Table("town_lv").size());

    for (const Row& product : data.Table("material")) {
        const Row* industry = data.Find("industry", product["industry_id"]);
        const DesignData::Rows recipe = data.Where("craft", "material_id", product.Id());
        // The two sides must agree, so recipe rows for a material of a non-crafting industry are
        // reported as well as a crafted product without any.
        data.Require((industry && IsCrafting(*industry)) == !recipe.empty(), product, "industry_id",
                     "a product needs both a crafting industry and rows in dbm_craft");
        RequireIndustryLevel(data, product, "industry_id", "industry_lv");
        data.Require(product["town_lv"] <= topTownTotal, product, "town_lv", "no world's towns reach this total");
        for (const Row& need : recipe) {
            const Row* raw = data.Find("material", need["rawmat_id"]);
            // Levels are compared only within one industry: a raw material of level 5 is too late
            // for a product of level 3, while an equal level passes.
            const bool comesLater = raw && (*raw)["industry_id"] == product["industry_id"] &&
                                    (*raw)["industry_lv"] > product["industry_lv"];
            data.Require(!comesLater, need, "rawmat_id", "is unlocked later than its product");
        }
    }
}

void CheckBuildings(DesignData& data) {
    for (const Row& building : data.Table("build")) {
        RequireIndustryLevel(data, building, "industry_id", "industry_lv");
        const bool isRoad = building["build_kind"] == static_cast<int>(DBMBuild::BuildKind::Road);
        // The comparison works both ways: a second building of kind Road fails, and so does the
        // road's id with another kind.
        data.Require(isRoad == (building.Id() == DBMBuild::BuildId_Road), building, "build_kind",
                     FormatText("the one road has id {0}", DBMBuild::BuildId_Road));
    }
    Ids roadSites;
    for (const Row& site : data.Where("build_area", "build_id", DBMBuild::BuildId_Road))
        roadSites.insert(site["area_type"]);
    for (const Row& area : data.Table("area"))
        data.Require(roadSites.contains(area["area_type"]), area, "area_type", "dbm_build_area allows no road here");
}

} // namespace

void CheckEconomy(DesignData& data) {
    CheckIndustries(data);
    CheckSources(data);
    CheckRecipes(data);
    CheckBuildings(data);
}

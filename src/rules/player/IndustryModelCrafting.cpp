/*
 * Lists what an industry can produce and carries out the crafting. A recipe is the set of craft
 * rows that share the product's material id. Listing joins those rows to the stock and records
 * shortages and missing levels; `Craft` reads the recipe afresh and tests the stock for the
 * requested count, but not the levels.
 */
#include "app/Saturate.h"
#include "data/DBModel.h"
#include "data/master/DBMCraft.h"
#include "data/master/DBMMaterial.h"
#include "rules/Lookup.h"
#include "rules/player/IndustryModel.h"
#include "rules/player/MaterialModel.h"
#include "rules/world/WorldModel.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

std::vector<DBMCraft> GetRecipe(int materialId) {
    return DBModel::Instance().dbMCraftCache().FindByMaterialId(materialId);
}

std::vector<CraftSourceInfo> GetSources(int materialId) {
    const MaterialModel& materials = MaterialModel::Instance();
    std::vector<CraftSourceInfo> sources;
    for (const DBMCraft& part : GetRecipe(materialId)) {
        const auto stock = materials.GetMaterial(part.rawmat_id);
        sources.push_back(
            {Require(materials.GetMasterMaterial(part.rawmat_id), "craft raw material is not found:", part.rawmat_id),
             part.rawmat_count, stock ? stock->count : 0});
    }
    return sources;
}

} // namespace

std::vector<InvestmentInfo> IndustryModel::GetInvestmentInfos(int industryId) const {
    const MaterialModel& materials = MaterialModel::Instance();
    const std::vector<DBMMaterial> products = materials.GetMasterIndustrialMaterial(industryId);
    // Comes before the row lookup, so an industry without products gives an empty list even if it
    // was never contracted.
    if (products.empty())
        return {};
    const int industryLv =
        Require(DBModel::Instance().dbTIndustryCache().Find(industryId), "industry records is not found:", industryId)
            .lv;
    const auto& world = WorldModel::Instance().currentWorld();
    // Without a current world the town level counts as 0.
    const int townLv = world ? world->total_town_lv : 0;

    std::vector<InvestmentInfo> infos;
    for (const DBMMaterial& product : products) {
        InvestmentInfo info{industryId, product, materials.GetMaterial(product.material_id),
                            GetSources(product.material_id)};
        if (info.sources.empty())
            continue;
        // Judged for a single unit: needing 3 and holding 2 marks the product as short.
        info.isLessMat =
            std::ranges::any_of(info.sources, [](const CraftSourceInfo& source) { return source.count < source.need; });
        // One short level is enough to report both. With town level 4 of 5 and industry level 3 of
        // 2, the info carries 5 and 2.
        if (townLv < product.town_lv || industryLv < product.industry_lv) {
            info.needLv = product.industry_lv;
            info.needTownsLv = product.town_lv;
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

bool IndustryModel::Craft(int materialId, int count) {
    const std::vector<DBMCraft> recipe = GetRecipe(materialId);
    // Must be refused here: `all_of` would accept an empty recipe and the product would cost
    // nothing.
    if (recipe.empty())
        throw std::runtime_error("craft is not found:" + std::to_string(materialId));
    MaterialModel& materials = MaterialModel::Instance();
    const auto isHeld = [&](const DBMCraft& part) {
        // Multiplied in 64 bits, since 100000 units of 30000 each would overflow an int.
        return materials.HasMaterial(part.rawmat_id, int64_t{count} * part.rawmat_count);
    };
    // A negative count would make raw materials out of nothing.
    if (count < 0 || !std::ranges::all_of(recipe, isHeld))
        return false;
    // Tested before anything is consumed, so that the error leaves the stock whole.
    Require(materials.GetMasterMaterial(materialId), "material is not found:", materialId);

    for (const DBMCraft& part : recipe)
        materials.ConsumeMaterial(part.rawmat_id, SaturateMul(count, part.rawmat_count));
    materials.AddMaterial(materialId, count);
    return true;
}

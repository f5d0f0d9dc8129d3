/*
 * Resolves a material's enchant id to its master and pairs the two with the stock passed in.
 */
#include "rules/player/EnchantModel.h"

#include "data/DBModel.h"

std::optional<DBMEnchant> EnchantModel::GetMasterEnchant(int enchantId) const {
    return DBModel::Instance().dbMEnchantCache().Find(enchantId);
}

std::optional<EnchantInfo> EnchantModel::GetTradeSkill(const DBMMaterial& material,
                                                       std::optional<DBTMaterial> stock) const {
    const auto enchant = GetMasterEnchant(material.enchant_id);
    // An id of 0 or less grants nothing, whatever the lookup found.
    if (material.enchant_id <= 0 || !enchant)
        return std::nullopt;
    return EnchantInfo{stock, material, *enchant};
}

#pragma once

#include "app/SingletonBase.h"
#include "data/master/DBMEnchant.h"
#include "data/master/DBMMaterial.h"
#include "data/player/DBTMaterial.h"
#include "rules/player/EnchantInfo.h"

#include <optional>

class EnchantModel : public SingletonBase<EnchantModel> {
public:
    std::optional<DBMEnchant> GetMasterEnchant(int enchantId) const;
    /// The trade skill that a material grants, if it grants one.
    std::optional<EnchantInfo> GetTradeSkill(const DBMMaterial& material, std::optional<DBTMaterial> stock) const;
};

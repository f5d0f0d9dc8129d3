#pragma once

#include "data/master/DBMMaterial.h"
#include "data/player/DBTMaterial.h"
#include "rules/player/MaterialInfo.h"

#include <optional>
#include <vector>

/// One raw material of a recipe: the units that one product needs and the units held.
struct CraftSourceInfo {
    DBMMaterial material;
    int need = 0;
    int count = 0;
};

/// A product of a crafting industry, and whether the player can craft it now.
struct InvestmentInfo {
    int industryId = 0;
    DBMMaterial m_material;
    std::optional<DBTMaterial> t_material;
    std::vector<CraftSourceInfo> sources;
    bool isLessMat = false;
    /// The industry level and total town level it asks for while either is short; otherwise both 0.
    int needLv = 0;
    int needTownsLv = 0;

    bool IsUnlocked() const { return needLv <= 0 && needTownsLv <= 0; }
    bool CanCraft() const { return !isLessMat && IsUnlocked(); }
    int HaveCount() const { return t_material ? t_material->count : 0; }
    MaterialInfo ToMaterialInfo() const { return {m_material, t_material}; }
};

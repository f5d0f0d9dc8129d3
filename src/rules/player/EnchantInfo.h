#pragma once

#include "data/master/DBMEnchant.h"
#include "data/master/DBMMaterial.h"
#include "data/player/DBTMaterial.h"

#include <optional>

/// A trade skill: the enchant that owning a material grants.
struct EnchantInfo {
    std::optional<DBTMaterial> t_material;
    DBMMaterial m_material;
    DBMEnchant m_enchant;
};

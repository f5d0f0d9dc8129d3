#pragma once

#include "data/master/DBMBuild.h"
#include "data/master/DBMMaterial.h"
#include "data/player/DBTMaterial.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// One material that a building needs, against the player's stock.
struct MapBuildMaterialInfo {
    DBMMaterial m_material;
    std::optional<DBTMaterial> t_material;
    int needCount = 0;

    int HaveCount() const { return t_material ? t_material->count : 0; }
    bool IsEnough() const { return HaveCount() >= needCount; }
};

/// A building or the road, and whether the player can build it now.
struct MapBuildInfo {
    DBMBuild m_build;
    /// Its industry has reached the level it asks for.
    bool isUnlocked = false;
    std::vector<MapBuildMaterialInfo> materialInfos;
    bool isEnoughAll = false;

    bool CanBuilding(int64_t gold) const { return isUnlocked && isEnoughAll && gold >= m_build.cost; }
    /// Throws when the industry has no master.
    std::string GetIndustryName() const;
};

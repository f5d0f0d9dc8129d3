#pragma once

#include "app/SingletonBase.h"
#include "data/master/DBMMaterial.h"
#include "data/player/DBTMaterial.h"
#include "rules/player/MaterialInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

/// The player's stock of materials, goods and equipment.
class MaterialModel : public SingletonBase<MaterialModel> {
public:
    std::optional<DBMMaterial> GetMasterMaterial(int materialId) const;
    /// Both by id.
    std::vector<DBMMaterial> GetMasterMaterials() const;
    std::vector<DBMMaterial> GetMasterMaterialByKind(DBMMaterial::MaterialKind kind) const;
    /// Those that grant a trade skill.
    std::vector<DBMMaterial> GetEnchantMaterials() const;
    /// An industry's products, by the level they need.
    std::vector<DBMMaterial> GetMasterIndustrialMaterial(int industryId) const;

    std::optional<DBTMaterial> GetMaterial(int materialId) const;
    std::vector<DBTMaterial> GetMaterials() const;
    /// One for each master, held or not, by id.
    std::vector<MaterialInfo> GetMaterialInfos() const;
    std::vector<MaterialInfo> GetMaterialInfoByKind(DBMMaterial::MaterialKind kind) const;

    bool HasMaterial(int materialId, int64_t count) const;
    /// Also unlocks the material's trade skill. Throws for a material without a master.
    void AddMaterial(int materialId, int count);
    /// Does not stop at 0: ask `HasMaterial` first. Throws for a material that was never held.
    void ConsumeMaterial(int materialId, int count);
    /// Empties the stock and locks every trade skill again.
    void ClearAllMaterials();

private:
    std::vector<MaterialInfo> SetMaterialInfoList(const std::vector<DBMMaterial>& masters) const;
};

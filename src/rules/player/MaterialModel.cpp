/*
 * Pairs the fixed material masters with the player's rows of stock and changes that stock. Both
 * sides live in caches owned by `DBModel`, so this class keeps no state of its own, and each
 * change reads a row, edits the copy and writes it back with `Upsert`. Adding a material that has
 * an enchant also sets its unlocked flag, which `UserModel::RefreshEnchants` later turns into an
 * active trade skill. Until that runs, the leader's buffs stay as they were.
 */
#include "rules/player/MaterialModel.h"

#include "app/Saturate.h"
#include "data/DBModel.h"
#include "rules/Lookup.h"

namespace {

DBMMaterialCache& Masters() {
    return DBModel::Instance().dbMMaterialCache();
}

DBTMaterialCache& Rows() {
    return DBModel::Instance().dbTMaterialCache();
}

} // namespace

std::optional<DBMMaterial> MaterialModel::GetMasterMaterial(int materialId) const {
    return Masters().Find(materialId);
}

std::vector<DBMMaterial> MaterialModel::GetMasterMaterials() const {
    return OrderBy(Masters().Records(), &DBMMaterial::material_id);
}

std::vector<DBMMaterial> MaterialModel::GetMasterMaterialByKind(DBMMaterial::MaterialKind kind) const {
    return Where(GetMasterMaterials(), [&](const DBMMaterial& material) { return material.materialKind() == kind; });
}

// An `enchant_id` of 0 means the material grants no trade skill. `AddMaterial` uses the same test.
std::vector<DBMMaterial> MaterialModel::GetEnchantMaterials() const {
    return Where(Masters().Records(), [](const DBMMaterial& material) { return material.enchant_id > 0; });
}

std::vector<DBMMaterial> MaterialModel::GetMasterIndustrialMaterial(int industryId) const {
    return Masters().FindByIndustryId(industryId);
}

std::optional<DBTMaterial> MaterialModel::GetMaterial(int materialId) const {
    return Rows().Find(materialId);
}

std::vector<DBTMaterial> MaterialModel::GetMaterials() const {
    return Rows().Records();
}

std::vector<MaterialInfo> MaterialModel::GetMaterialInfos() const {
    return SetMaterialInfoList(GetMasterMaterials());
}

std::vector<MaterialInfo> MaterialModel::GetMaterialInfoByKind(DBMMaterial::MaterialKind kind) const {
    return SetMaterialInfoList(GetMasterMaterialByKind(kind));
}

// Joins each master with its row and keeps the order of `masters`. A material without a row gets
// an empty `t_material`, which `HaveCount` reads as 0.
std::vector<MaterialInfo> MaterialModel::SetMaterialInfoList(const std::vector<DBMMaterial>& masters) const {
    std::vector<MaterialInfo> infos;
    for (const DBMMaterial& master : masters)
        infos.push_back({master, GetMaterial(master.material_id)});
    return infos;
}

// Without a row the answer is false, even for a count of 0.
bool MaterialModel::HasMaterial(int materialId, int64_t count) const {
    const auto row = GetMaterial(materialId);
    return row && row->count >= count;
}

void MaterialModel::AddMaterial(int materialId, int count) {
    if (count <= 0)
        return;
    // The master is required before anything is written, so a throw leaves the stock unchanged.
    const DBMMaterial master = Require(GetMasterMaterial(materialId), "dbm_material not found:", materialId);
    // The first time a material is gained there is no row yet, so one is started at 0.
    DBTMaterial row = GetMaterial(materialId).value_or(DBTMaterial(materialId, 0));
    row.count = SaturateAdd(row.count, count);
    if (master.enchant_id > 0)
        row.SetIsUnlocked(true);
    Rows().Upsert(row);
}

void MaterialModel::ConsumeMaterial(int materialId, int count) {
    DBTMaterial row = Require(GetMaterial(materialId), "dbt_material not found:", materialId);
    // The subtraction runs in 64 bits and is then brought back into the range of int. The row
    // stays even when its count reaches 0, and its unlocked flag is not touched, so using up a
    // material does not take away its trade skill.
    row.count = Saturate(int64_t{row.count} - count);
    Rows().Upsert(row);
}

void MaterialModel::ClearAllMaterials() {
    // The loop runs over a copy of the rows, so writing to the cache does not disturb it.
    for (DBTMaterial& row : GetMaterials()) {
        row.count = 0;
        row.SetIsUnlocked(false);
        Rows().Upsert(row);
    }
}

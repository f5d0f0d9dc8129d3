/*
 * Groups ingredients by the crafted material after import, ordered by sort_no, for
 * FindByMaterialId to look up.
 */
#include "data/master/DBMCraft.h"

std::vector<DBMCraft> DBMCraftCache::FindByMaterialId(int materialId) const {
    return m_KVCraft.Find(materialId);
}

void DBMCraftCache::OnAfterImport() {
    m_KVCraft.Build(Records(), &DBMCraft::material_id, [](const DBMCraft& row) { return row.sort_no; });
}

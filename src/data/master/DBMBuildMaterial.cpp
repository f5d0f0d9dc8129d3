/*
 * Groups the needed materials by building after import, ordered by the row's sort_no rather than
 * its material id.
 */
#include "data/master/DBMBuildMaterial.h"

std::vector<DBMBuildMaterial> DBMBuildMaterialCache::FindByBuildId(int buildId) const {
    return m_KVBuildMaterial.Find(buildId);
}

void DBMBuildMaterialCache::OnAfterImport() {
    m_KVBuildMaterial.Build(Records(), &DBMBuildMaterial::build_id,
                            [](const DBMBuildMaterial& row) { return row.sort_no; });
}

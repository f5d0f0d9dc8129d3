/*
 * Groups rows by area type after import, ordered by build_id, for FindByAreaType to look up.
 */
#include "data/master/DBMBuildArea.h"

std::vector<DBMBuildArea> DBMBuildAreaCache::FindByAreaType(int areaType) const {
    return m_KVBuildArea.Find(areaType);
}

void DBMBuildAreaCache::OnAfterImport() {
    m_KVBuildArea.Build(Records(), &DBMBuildArea::area_type, [](const DBMBuildArea& row) { return row.build_id; });
}

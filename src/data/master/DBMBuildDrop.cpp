/*
 * Groups yields by building after import, sorted by drop_rate alone; equal rates have no
 * tie-breaker here.
 */
#include "data/master/DBMBuildDrop.h"

std::vector<DBMBuildDrop> DBMBuildDropCache::FindByBuildId(int buildId) const {
    return m_KVBuildDrop.Find(buildId);
}

void DBMBuildDropCache::OnAfterImport() {
    m_KVBuildDrop.Build(Records(), &DBMBuildDrop::build_id, [](const DBMBuildDrop& row) { return row.drop_rate; });
}

/*
 * Groups drops by area after import, sorted by drop_rate and then detail_no, for FindByAreaId to
 * look up.
 */
#include "data/master/DBMAreaDrop.h"

std::vector<DBMAreaDrop> DBMAreaDropCache::FindByAreaId(int areaId) const {
    return m_KVAreaDrops.Find(areaId);
}

void DBMAreaDropCache::OnAfterImport() {
    m_KVAreaDrops.Build(Records(), &DBMAreaDrop::area_id,
                        [](const DBMAreaDrop& row) { return std::pair(row.drop_rate, row.detail_no); });
}

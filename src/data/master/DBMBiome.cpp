/*
 * Groups the area links by world after import, so FineByWorldId is a plain lookup.
 */
#include "data/master/DBMBiome.h"

std::vector<DBMBiome> DBMBiomeCache::FineByWorldId(int worldId) const {
    return m_KVBiomes.Find(worldId);
}

void DBMBiomeCache::OnAfterImport() {
    m_KVBiomes.Build(Records(), &DBMBiome::world_id, [](const DBMBiome& row) { return row.area_id; });
}
